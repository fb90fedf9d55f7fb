// The sky of the client world's map: the map item "terrainSky.terrainSky" names an item of the sky
// library, whose mesh is drawn around the camera with the Skybox shader.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/Terrain/TerrainLibraryCallback.h"

class Camera;
class Mesh;
class TerrainSkyDef;

class TerrainSky final : public Archivable, public TerrainLibraryCallback
{
public:
    static constexpr const char* kItemName = "terrainSky.terrainSky";

    TerrainSky() = default;
    // Detached by now: no definition, no mesh (reported otherwise).
    ~TerrainSky();
    TerrainSky(const TerrainSky&) = delete;
    TerrainSky& operator=(const TerrainSky&) = delete;

    // "skyName".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Joins the sky library and binds the name (an empty name quietly to none, a missing one
    // reported by the library); a bound definition with a mesh name makes the mesh.
    void LibraryAttach();
    // Leaves the library; no definition, no mesh. The name stays.
    void LibraryDetach();
    // Binds the name again and makes the mesh anew.
    void OnLibraryChanged(TerrainLibraryBase& library) override;
    // The bound definition's mesh resource, found or loaded now, before the match shows it.
    void PreloadMeshResources();
    // The mesh with the Skybox shader, placed at the camera's position unturned; nothing without a
    // mesh or a shader.
    void Render(Camera& camera) const;

    const TerrainSkyDef* GetSkyDef() const { return skyDef; }
    const Mesh* GetMesh() const { return mesh; }

    FixedString<256> skyName;

private:
    void Bind();
    void DestroyMesh();

    const TerrainSkyDef* skyDef = nullptr;
    Mesh* mesh = nullptr;

    template <typename Io>
    void Visit(Io& io);
};

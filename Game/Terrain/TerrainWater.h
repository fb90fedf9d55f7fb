// The water look of the client world's map: the map item "terrainWater.terrainWater" names an item
// of the water library, whose height and normal maps are loaded for the main view's water passes.
// The water surfaces themselves are props drawn with the water shader.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/MeshRenderParams.h"
#include "Core/Render/Water/WaterResources.h"
#include "Core/String/FixedString.h"
#include "Game/Terrain/TerrainLibraryCallback.h"

class Texture;
class TerrainWaterDef;
class WaterDef;

class TerrainWater final : public Archivable, public TerrainLibraryCallback
{
public:
    static constexpr const char* kItemName = "terrainWater.terrainWater";

    TerrainWater() = default;
    // Detached by now: no definition, no textures (reported otherwise).
    ~TerrainWater();
    TerrainWater(const TerrainWater&) = delete;
    TerrainWater& operator=(const TerrainWater&) = delete;

    // "waterName".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Joins the water library and binds the name (an empty name quietly to none, a missing one
    // reported by the library); a bound definition loads its two textures.
    void LibraryAttach();
    // Leaves the library; no definition, no textures and an empty name.
    void LibraryDetach();
    // Binds the name again and loads the textures of the definition found anew.
    void OnLibraryChanged(TerrainLibraryBase& library) override;
    // Makes both textures load now, before the match shows them.
    void PreloadTextures();

    // The water description of a pass that clips at clipHeight by the water placement
    // referencePlacement, with the bound definition's settings and textures. Without a bound
    // definition there is nothing to draw the water with: "no clip" then.
    MeshRenderParams DescribeWater(const void* referencePlacement, float clipHeight) const;

    const TerrainWaterDef* GetTerrainWaterDef() const { return waterDef; }
    // The bound definition's water settings, null without one.
    const WaterDef* GetWaterDef() const;
    Texture* GetHeightMapTexture() const { return resources.GetHeightMapTexture(); }
    Texture* GetNormalMapTexture() const { return resources.GetNormalMapTexture(); }

    FixedString<256> waterName;

private:
    void Bind();

    const TerrainWaterDef* waterDef = nullptr;
    WaterResources resources;

    template <typename Io>
    void Visit(Io& io);
};

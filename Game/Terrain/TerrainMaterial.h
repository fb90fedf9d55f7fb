// One of the five material slots of a map's ground: the name of a material library item, archived
// as "materialName", and, while the map's materials are attached to the library, the bound item and
// one reference to each of its two textures.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"

class TerrainMaterialDef;
class Texture;

class TerrainMaterial : public Archivable
{
public:
    static constexpr const char* kTextureRequester = "TerrainMaterial";

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // With a definition, takes colorTexture and normalTexture from the texture system (pool
    // MeshMainView); nothing without one or without a texture system.
    void LoadTextures();
    // Gives both texture references back.
    void ReleaseTextures();
    // Asks each texture present to make its resource.
    void EnsureTexturesLoaded();
    // The name empty and no definition; the textures are released by now.
    void Clear();

    FixedString<256> materialName;
    const TerrainMaterialDef* materialDef = nullptr;
    Texture* colorTexture = nullptr;
    Texture* normalTexture = nullptr;

private:
    template <typename Io>
    void Visit(Io& io);
};

// One decal definition that a map's placements use: its uid, the library item it is bound to and
// the item's three textures, with the number of placements that use it.
#pragma once

#include <cstdint>

class TerrainDecalDef;
class Texture;

class TerrainDecal
{
public:
    const TerrainDecalDef* Def() const { return def; }
    // The definition's diffuse, normal and data textures from the texture system, which must be held
    // by none yet ("diffuseTexture == NULL" ...); nothing without a definition.
    void LoadTextures();
    // Gives every texture back; each is null afterwards.
    void ReleaseTextures();
    // Makes each texture held load now.
    void EnsureTexturesLoaded();

    int32_t count = 0;
    int32_t defUid = -1;
    const TerrainDecalDef* def = nullptr;
    Texture* diffuseTexture = nullptr;
    Texture* normalTexture = nullptr;
    Texture* dataTexture = nullptr;
};

/*
 * Fetches the three textures of a decal definition from the texture system and gives them back.
 * LoadTextures refuses to run while a slot is filled, so a reload has to call ReleaseTextures
 * first.
 */
#include "Game/Terrain/TerrainDecal.h"

#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TexturePoolType.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/TerrainDecalDef.h"

namespace
{
constexpr const char* kTerrainDecalTextureContext = "TerrainDecal";

Texture* LoadTerrainDecalTexture(const char* name)
{
    // Without a texture system the slot simply stays null.
    if (g_textureSystem == nullptr)
        return nullptr;
    return g_textureSystem->FindOrLoadTexture(name, kTerrainDecalTextureContext, TexturePoolType::MeshMainView,
                                              MakeTextureQualityGroup(0), true, false);
}

// Takes the slot by reference and nulls it even without a texture system, so releasing twice does
// nothing the second time.
void ReleaseTerrainDecalTexture(Texture*& texture)
{
    if (texture != nullptr && g_textureSystem != nullptr)
        g_textureSystem->ReleaseTexture(texture);
    texture = nullptr;
}
}

void TerrainDecal::LoadTextures()
{
    // Loading over a held texture would lose its reference.
    if (!ASSERT_AS(diffuseTexture == nullptr, "diffuseTexture == NULL") ||
        !ASSERT_AS(normalTexture == nullptr, "normalTexture == NULL") ||
        !ASSERT_AS(dataTexture == nullptr, "dataTexture == NULL"))
        return;
    // An entry with no definition keeps three null slots, which TerrainDecals draws with the
    // default maps.
    if (def == nullptr)
        return;
    diffuseTexture = LoadTerrainDecalTexture(def->diffuseTextureName);
    normalTexture = LoadTerrainDecalTexture(def->normalTextureName);
    dataTexture = LoadTerrainDecalTexture(def->dataTextureName);
}

void TerrainDecal::ReleaseTextures()
{
    ReleaseTerrainDecalTexture(diffuseTexture);
    ReleaseTerrainDecalTexture(normalTexture);
    ReleaseTerrainDecalTexture(dataTexture);
}

void TerrainDecal::EnsureTexturesLoaded()
{
    // The list holds copies of the pointers, which is enough because the slots themselves do not
    // change.
    for (Texture* texture : {diffuseTexture, normalTexture, dataTexture})
    {
        if (texture != nullptr)
            texture->CreateResource();
    }
}

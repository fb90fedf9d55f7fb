/*
 * Takes and gives back the texture references of one ground material slot. LoadTextures needs
 * materialDef set and both texture pointers null; what it takes goes back through ReleaseTextures,
 * which has to come before Clear. Only the name is archived, so the definition and textures must
 * be found again after a read.
 */
#include "Game/Terrain/TerrainMaterial.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TexturePoolType.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/TerrainMaterialDef.h"

namespace
{
// The terrain-surface quality groups of a ground material's colour map and of its normal map.
constexpr TextureQualityGroup kTerrainColorTextureGroup = MakeTextureQualityGroup(12);
constexpr TextureQualityGroup kTerrainNormalTextureGroup = MakeTextureQualityGroup(13);

Texture* LoadTerrainMaterialTexture(const char* name, TextureQualityGroup group)
{
    if (g_textureSystem == nullptr)
        return nullptr;
    return g_textureSystem->FindOrLoadTexture(name, TerrainMaterial::kTextureRequester, TexturePoolType::MeshMainView,
                                              group, true, true);
}

// Takes the pointer by reference to null it, so that a second release does nothing and a later
// load finds the slot free. The pointer is dropped even when the texture system is already gone.
void ReleaseTerrainMaterialTexture(Texture*& texture)
{
    if (texture != nullptr && g_textureSystem != nullptr)
        g_textureSystem->ReleaseTexture(texture);
    texture = nullptr;
}
}

DEFINE_READ_WRITE_THROUGH_VISIT(TerrainMaterial)

template <typename Io>
void TerrainMaterial::Visit(Io& io)
{
    io.String("materialName", materialName.GetBuffer(), materialName.Capacity());
}

void TerrainMaterial::LoadTextures()
{
    if (materialDef == nullptr)
        return;
    // A texture still held is reported and kept, as overwriting the pointer would lose its
    // reference.
    if (ASSERT_AS(colorTexture == nullptr, "colorTexture == NULL"))
        colorTexture = LoadTerrainMaterialTexture(materialDef->colorTextureFileName, kTerrainColorTextureGroup);
    if (ASSERT_AS(normalTexture == nullptr, "normalTexture == NULL"))
        normalTexture = LoadTerrainMaterialTexture(materialDef->normalTextureFileName, kTerrainNormalTextureGroup);
}

void TerrainMaterial::ReleaseTextures()
{
    ReleaseTerrainMaterialTexture(colorTexture);
    ReleaseTerrainMaterialTexture(normalTexture);
}

void TerrainMaterial::EnsureTexturesLoaded()
{
    if (colorTexture != nullptr)
        colorTexture->CreateResource();
    if (normalTexture != nullptr)
        normalTexture->CreateResource();
}

// Does not release anything itself: a texture still held is reported and its pointer stays.
void TerrainMaterial::Clear()
{
    ASSERT_AS(colorTexture == nullptr, "colorTexture == NULL");
    ASSERT_AS(normalTexture == nullptr, "normalTexture == NULL");
    materialName = "";
    materialDef = nullptr;
}

/*
 * Borrows a water type's two textures from the texture system by name and gives them back. Load
 * fills a pointer only while it is null, and Release returns both and clears them. The destructor
 * merely checks that this was done, so the owner has to call Release first.
 */
#include "Core/Render/Water/WaterResources.h"

#include "Core/Render/Texture/TexturePoolType.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Render/Water/WaterDef.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr const char* kWaterTextureContext = "D3D9Water";

Texture* LoadWaterTexture(const char* name)
{
    if (!ASSERT(g_textureSystem != NULL))
        return nullptr;
    return g_textureSystem->FindOrLoadTexture(name, kWaterTextureContext, TexturePoolType::Effect,
                                              MakeTextureQualityGroup(0), true, false);
}
}

WaterResources::~WaterResources()
{
    ASSERT(waterHeightMapTexture == NULL);
    ASSERT(waterNormalMapTexture == NULL);
}

void WaterResources::Load(const WaterDef& def)
{
    // A second load would lose the references the first one took.
    if (ASSERT(waterHeightMapTexture == NULL))
        waterHeightMapTexture = LoadWaterTexture(def.waterHeightMapTextureName);
    if (ASSERT(waterNormalMapTexture == NULL))
        waterNormalMapTexture = LoadWaterTexture(def.waterNormalMapTextureName);
}

void WaterResources::Release()
{
    // With no texture system left there is nothing to return to; the pointers are still cleared,
    // which the destructor's checks rely on.
    if (g_textureSystem != nullptr)
    {
        g_textureSystem->ReleaseTexture(waterHeightMapTexture);
        g_textureSystem->ReleaseTexture(waterNormalMapTexture);
    }
    waterHeightMapTexture = nullptr;
    waterNormalMapTexture = nullptr;
}

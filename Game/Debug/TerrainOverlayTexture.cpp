/*
 * Keeps at most one texture from the global texture system. Release hands it back and clears the
 * pointer, so the destructor may follow an earlier release without returning the texture twice.
 */
#include "Game/Debug/TerrainOverlayTexture.h"

#include "Core/Render/Texture/TextureSystem.h"

TerrainOverlayTexture::TerrainOverlayTexture(WorldClient* owner_)
    : owner(owner_)
{
}

TerrainOverlayTexture::~TerrainOverlayTexture()
{
    Release();
}

void TerrainOverlayTexture::Release()
{
    if (texture != nullptr && g_textureSystem != nullptr)
        g_textureSystem->ReleaseTexture(texture);
    texture = nullptr;
}

void TerrainOverlayTexture::Reload(const char* overlayTextureName)
{
    // Runs before the name is checked, so an empty name clears the overlay.
    Release();
    if (overlayTextureName == nullptr || overlayTextureName[0] == '\0' || g_textureSystem == nullptr)
        return;
    texture =
        g_textureSystem->FindOrLoadTexture(overlayTextureName, "TerrainOverlayTexture::Reload",
                                           TexturePoolType::MeshMainView, MakeTextureQualityGroup(0), true, false);
}

/*
 * Forwards buff texture requests to g_textureSystem and tolerates its absence: a load then gives
 * null and a release does nothing.
 */
#include "Game/Entity/Buff/TextureSystemBuffTextureSource.h"

#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureSystem.h"

namespace
{
constexpr TextureQualityGroup kBuffTextureQualityGroup = MakeTextureQualityGroup(4);
}

Texture* TextureSystemBuffTextureSource::FindOrLoadTexture(const char* fileName, const char* label)
{
    if (g_textureSystem == nullptr)
        return nullptr;
    return g_textureSystem->FindOrLoadTexture(fileName, label, TexturePoolType::MeshMainView, kBuffTextureQualityGroup,
                                              true, false);
}

void TextureSystemBuffTextureSource::FinishLoading(Texture* texture)
{
    // Works on the texture alone, without the texture system, so the null of a failed
    // FindOrLoadTexture may be passed in directly.
    if (texture != nullptr)
        texture->CreateResourceNow();
}

void TextureSystemBuffTextureSource::ReleaseTexture(Texture* texture)
{
    if (g_textureSystem != nullptr)
        g_textureSystem->ReleaseTexture(texture);
}

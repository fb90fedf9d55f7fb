// The buff override textures of a process that renders: served by g_textureSystem from the mesh
// textures of the main view, at the quality of the buff surface-blend textures, with mip maps.
// The program entry installs it once the texture system exists.
#pragma once

#include "Game/Entity/Buff/BuffTextureSource.h"

class TextureSystemBuffTextureSource final : public BuffTextureSource
{
public:
    // Null without a texture system.
    Texture* FindOrLoadTexture(const char* fileName, const char* label) override;
    // Makes the texture's device resource now.
    void FinishLoading(Texture* texture) override;
    void ReleaseTexture(Texture* texture) override;
};

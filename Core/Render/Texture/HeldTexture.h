// A texture a record loaded for itself and gives back itself. A copy of the record is data only:
// the copy starts without the texture, so that only the loader releases it.
#pragma once

#include "Core/Render/Texture/TextureSystem.h"

class Texture;

class HeldTexture
{
public:
    HeldTexture() = default;
    HeldTexture(const HeldTexture&) {}
    HeldTexture& operator=(const HeldTexture&) { return *this; }

    HeldTexture& operator=(Texture* loaded)
    {
        texture = loaded;
        return *this;
    }
    Texture* Get() const { return texture; }
    bool IsHeld() const { return texture != nullptr; }
    // Gives the texture back to the texture system (when there is one) and holds none.
    void Release()
    {
        if (texture != nullptr && g_textureSystem != nullptr)
            g_textureSystem->ReleaseTexture(texture);
        texture = nullptr;
    }

private:
    Texture* texture = nullptr;
};

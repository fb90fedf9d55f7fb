// The owner of every texture; one singleton, g_textureSystem, null on a client that does not draw.
// So far it makes and destroys dynamic textures; the device-backed implementation provides them.
#pragma once

#include <cstdint>

class Texture;

class TextureSystem
{
public:
    virtual ~TextureSystem() = default;

    // A blank dynamic texture of width x height texels with one reference, for the caller to write;
    // null, reported, when it could not be made.
    Texture* CreateDynamicTexture(int32_t width, int32_t height);
    // Drops one reference; a dynamic texture is destroyed with its last. Null is ignored.
    virtual void ReleaseTexture(Texture* texture) = 0;

protected:
    // The implementation's dynamic texture, or null.
    virtual Texture* NewDynamicTexture(int32_t width, int32_t height) = 0;
};

extern TextureSystem* g_textureSystem;

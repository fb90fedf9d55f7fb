// A texture that passes draw into (stands in for a default-pool render-target texture and its
// level-0 surface): a one-level 2D texture of one internal format, attached to a framebuffer object
// of its own, optionally with a depth-stencil renderbuffer of the same size for passes that test
// depth. A depth format makes the texture the framebuffer's depth attachment instead. What shaders
// sample is its device texture. Main thread only, with the device's context current.
#pragma once

#include "Core/Math/Size.h"
#include "CorePlatform/OpenGl/GlDeviceTexture.h"

#include <cstdint>

class GlRenderTarget
{
public:
    GlRenderTarget() = default;
    // Released by now (reported otherwise, as "what == NULL").
    explicit GlRenderTarget(const char* what_)
        : what(what_)
    {
    }
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // False, with nothing left made, when the size is outside what the device takes or the
    // framebuffer is incomplete (a format the device refuses); nothing is reported then, the
    // caller logs what is missing. Making a made target is reported and changes nothing.
    bool Create(const Size& size, uint32_t internalFormat, bool withDepthStencil);
    void Release();

    bool Exists() const { return framebuffer != 0; }
    const Size& GetSize() const { return size; }
    uint32_t GetFramebuffer() const { return framebuffer; }
    // Null while the target does not exist, so that a shader binds its default texture.
    GlDeviceTexture* GetDeviceTexture() { return Exists() ? &texture : nullptr; }

    // Draws go to the target, over its whole size.
    void Bind() const;
    // Clears the target, bound, to the colour (0xAARRGGBB), depth 1 and stencil 0, whatever write
    // masks and scissor a draw left.
    void Clear(uint32_t argb) const;

    // Whether the device makes textures of the size (1 up to its largest texture).
    static bool IsSizeSupported(const Size& size);

private:
    static bool IsDepthFormat(uint32_t internalFormat);

    const char* what = "texture";
    Size size;
    GlDeviceTexture texture;
    uint32_t framebuffer = 0;
    uint32_t depthStencil = 0;
};

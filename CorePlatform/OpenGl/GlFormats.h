// The OpenGL counterparts of the render formats: which internal format a back
// buffer or depth-stencil buffer of a format is made with, and whether a
// framebuffer object of the current context accepts it.
#pragma once

#include "Core/Render/RenderFormat.h"

#include <cstdint>

class GlFormats
{
public:
    // The renderbuffer format of a back-buffer or depth-stencil format; 0 where OpenGL has none.
    static uint32_t ToInternalFormat(RenderFormat format);
    // The render format of one of SDL's pixel formats; Invalid for the others.
    static RenderFormat FromSdlPixelFormat(uint32_t pixelFormat);
    // Whether a framebuffer object of the current context is complete with a colour
    // renderbuffer of the format (and, for the second, a depth-stencil one of its own).
    static bool IsColorFormatRenderable(RenderFormat colorFormat);
    static bool IsDepthStencilFormatRenderable(RenderFormat colorFormat, RenderFormat depthStencilFormat);
    // Whether the depth-stencil format has a stencil part to attach.
    static bool HasStencil(RenderFormat depthStencilFormat);
};

/*
 * Translates between render formats, OpenGL internal formats and SDL pixel formats, and finds out
 * which formats can be rendered to. The renderable checks map their formats through
 * ToInternalFormat and let IsComplete build a real framebuffer object from them, so they need a
 * current OpenGL context; the translations do not.
 */
#include "CorePlatform/OpenGl/GlFormats.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace
{
// A small framebuffer object, made and freed in the one check.
bool IsComplete(GLenum colorInternalFormat, GLenum depthInternalFormat, bool hasStencil)
{
    // 0 is ToInternalFormat's answer for a format without a counterpart.
    if (colorInternalFormat == 0)
        return false;
    // Errors left by earlier calls would otherwise count against this format in the check below.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    GLuint framebuffer = 0;
    GLuint renderbuffers[2] = {0, 0};
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(2, renderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, colorInternalFormat, 16, 16);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
    if (depthInternalFormat != 0)
    {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, depthInternalFormat, 16, 16);
        // A format with stencil has to be attached to the combined point for its stencil part to
        // be tested as well.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                  GL_RENDERBUFFER, renderbuffers[1]);
    }
    const bool isComplete =
        glGetError() == GL_NO_ERROR && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Framebuffer 0 is bound afterwards, whatever was bound before the call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glDeleteRenderbuffers(2, renderbuffers);
    glDeleteFramebuffers(1, &framebuffer);
    // A refused format raises errors of its own, which must not surface in a later, unrelated
    // check.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    return isComplete;
}
}

uint32_t GlFormats::ToInternalFormat(RenderFormat format)
{
    switch (format)
    {
    case RenderFormat::A8R8G8B8:
        return GL_RGBA8;
    case RenderFormat::X8R8G8B8:
        return GL_RGB8;
    case RenderFormat::A2R10G10B10:
        return GL_RGB10_A2;
    case RenderFormat::R5G6B5:
        return GL_RGB565;
    case RenderFormat::A1R5G5B5:
        return GL_RGB5_A1;
    case RenderFormat::X1R5G5B5:
        return GL_RGB5;
    case RenderFormat::D16:
        return GL_DEPTH_COMPONENT16;
    case RenderFormat::D24X8:
        return GL_DEPTH_COMPONENT24;
    case RenderFormat::D24S8:
        return GL_DEPTH24_STENCIL8;
    case RenderFormat::D32:
        return GL_DEPTH_COMPONENT32;
    default:
        return 0;
    }
}

RenderFormat GlFormats::FromSdlPixelFormat(uint32_t pixelFormat)
{
    switch (pixelFormat)
    {
    // The alpha of a display mode carries no meaning here, so both 32-bit layouts become the
    // format without alpha.
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888:
        return RenderFormat::X8R8G8B8;
    case SDL_PIXELFORMAT_RGB565:
        return RenderFormat::R5G6B5;
    case SDL_PIXELFORMAT_RGB555:
        return RenderFormat::X1R5G5B5;
    case SDL_PIXELFORMAT_ARGB2101010:
        return RenderFormat::A2R10G10B10;
    default:
        return RenderFormat::Invalid;
    }
}

bool GlFormats::IsColorFormatRenderable(RenderFormat colorFormat)
{
    return IsComplete(ToInternalFormat(colorFormat), 0, false);
}

bool GlFormats::IsDepthStencilFormatRenderable(RenderFormat colorFormat, RenderFormat depthStencilFormat)
{
    const GLenum depthInternalFormat = ToInternalFormat(depthStencilFormat);
    // IsComplete takes a depth format of 0 as no depth attachment at all, so without this test an
    // unmapped format such as D15S1 would pass on its colour format alone.
    return depthInternalFormat != 0 &&
           IsComplete(ToInternalFormat(colorFormat), depthInternalFormat, HasStencil(depthStencilFormat));
}

bool GlFormats::HasStencil(RenderFormat depthStencilFormat)
{
    // D24S8 is the only stencil format ToInternalFormat maps; another one added there must be
    // added here too.
    return depthStencilFormat == RenderFormat::D24S8;
}

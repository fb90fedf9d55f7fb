/*
 * Makes, binds, clears and frees a texture together with the framebuffer that draws into it.
 * Create builds the objects, checks them as a whole and undoes everything through Release if the
 * device refuses, while putting back the draw framebuffer and 2D texture it found bound. Exists
 * rests on the framebuffer name alone, so Release has to reset it. Bind comes before Clear, and
 * Release before destruction.
 */
#include "CorePlatform/OpenGl/GlRenderTarget.h"

#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlResult.h"

#include <epoxy/gl.h>
#include <string>

// Reports a target that still exists but deletes nothing: the owner has to call Release while the
// context is current.
GlRenderTarget::~GlRenderTarget()
{
    const std::string condition = std::string(what) + " == NULL";
    ASSERT_AS(!Exists(), condition.c_str());
}

bool GlRenderTarget::IsSizeSupported(const Size& size)
{
    // Starting from 0 means that a query which writes nothing refuses every size.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return size.width >= 1 && size.height >= 1 && size.width <= largest && size.height <= largest;
}

bool GlRenderTarget::IsDepthFormat(uint32_t internalFormat)
{
    return internalFormat == GL_DEPTH_COMPONENT24 || internalFormat == GL_DEPTH_COMPONENT32F ||
           internalFormat == GL_DEPTH_COMPONENT16 || internalFormat == GL_DEPTH24_STENCIL8;
}

bool GlRenderTarget::Create(const Size& newSize, uint32_t internalFormat, bool withDepthStencil)
{
    const std::string condition = std::string(what) + " == NULL";
    if (!ASSERT_AS(!Exists(), condition.c_str()) || !IsSizeSupported(newSize))
        return false;
    GLint previousFramebuffer = 0;
    GLint previousTexture = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    // A refused format is an answer here, not a failure to report: clear what came before.
    while (glGetError() != GL_NO_ERROR)
    {
    }

    const bool isDepth = IsDepthFormat(internalFormat);
    // No pixels are passed, yet OpenGL still checks that format and type suit the internal format,
    // so a depth texture needs a depth format here.
    const GLenum format = isDepth ? GL_DEPTH_COMPONENT : GL_RGBA;
    const GLenum type = isDepth                                                       ? GL_UNSIGNED_INT
                        : (internalFormat == GL_RGBA32F || internalFormat == GL_R32F) ? GL_FLOAT
                                                                                      : GL_UNSIGNED_BYTE;
    glGenTextures(1, &texture.name);
    texture.target = GL_TEXTURE_2D;
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), newSize.width, newSize.height, 0, format, type,
                 nullptr);
    // OpenGL expects a full mip chain by default; limiting the texture to level 0 makes it
    // complete with the single level allocated above.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture.name, 0);
    if (isDepth)
    {
        // A depth-only framebuffer draws no colour.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    if (withDepthStencil)
    {
        glGenRenderbuffers(1, &depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, newSize.width, newSize.height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    }
    // Covers every call since the errors were drained, so a refused glTexImage2D counts as well as
    // an incomplete attachment.
    const bool isComplete =
        glGetError() == GL_NO_ERROR && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    // Set before the possible Release, which resets it to an empty size.
    size = newSize;
    if (!isComplete)
        Release();
    // Leftover errors are taken here, or the next GL_CHECK would blame an unrelated call for them.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    return isComplete;
}

// Can be called on a target that was never made or is already released, since names of 0 are
// skipped and deleted names are zeroed.
void GlRenderTarget::Release()
{
    if (depthStencil != 0)
        glDeleteRenderbuffers(1, &depthStencil);
    if (framebuffer != 0)
        glDeleteFramebuffers(1, &framebuffer);
    if (texture.name != 0)
        glDeleteTextures(1, &texture.name);
    depthStencil = 0;
    framebuffer = 0;
    texture.name = 0;
    size = Size();
}

void GlRenderTarget::Bind() const
{
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, framebuffer));
    GL_CHECK(glViewport(0, 0, size.width, size.height));
}

void GlRenderTarget::Clear(uint32_t argb) const
{
    // Unpacks alpha from the top byte and blue from the lowest: 0xFF336699 gives red 0.2, green
    // 0.4, blue 0.6 and alpha 1.
    glClearColor(static_cast<float>((argb >> 16) & 0xFFu) / 255.0f, static_cast<float>((argb >> 8) & 0xFFu) / 255.0f,
                 static_cast<float>(argb & 0xFFu) / 255.0f, static_cast<float>((argb >> 24) & 0xFFu) / 255.0f);
    glClearDepth(1.0);
    glClearStencil(0);
    Gl::ClearRectangle(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, 0, 0, size.width,
                       size.height);
}

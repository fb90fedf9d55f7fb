/*
 * Draws outlines in two passes over a depth-stencil buffer of their own, attached beside the back
 * buffer's colour. UpdateOutlineMask marks the masked meshes' pixels in the stencil, and
 * RenderOutlines then draws only where no mark is, so the mask has to be updated first. The buffer
 * follows the device through the change callbacks and exists only while the outline setting is on.
 * Each pass saves the GL state it changes and restores it afterwards.
 */
#include "CorePlatform/OpenGl/GlOutlines.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/OutlineRenderer.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlResult.h"

#include <epoxy/gl.h>

namespace
{
// The mask pass writes this value and the outline pass tests against it; it must differ from the 0
// the stencil is cleared to.
constexpr uint8_t kOutlineMaskValue = 1;

void SetCapability(GLenum capability, bool isEnabled)
{
    if (isEnabled)
        glEnable(capability);
    else
        glDisable(capability);
}
}

GlOutlines::GlOutlines(Gl& gl_)
    : areOutlinesEnabled("AreOutlinesEnabled", "Outline", true)
    , gl(gl_)
{
}

// The buffer must already be gone, through Teardown, but settings still loaded are unloaded here,
// so that neither the setting system nor the callback list keeps a pointer to a destroyed member.
GlOutlines::~GlOutlines()
{
    ASSERT(!isSetup);
    ASSERT_AS(framebuffer == 0, "outlineStencilSurface == NULL");
    if (areSettingsLoaded)
        UnloadSettings();
}

void GlOutlines::LoadSettings()
{
    if (areSettingsLoaded || !ASSERT(g_settingSystem != NULL))
        return;
    // The setting has to be added before the system first loads its values.
    ASSERT_AS(!g_settingSystem->HaveSettingsBeenLoadedOnce(), "!haveSettingsBeenLoadedOnce");
    g_settingSystem->AddSetting(&areOutlinesEnabled);
    areOutlinesEnabled.AddChangedCallback(this);
    areSettingsLoaded = true;
}

void GlOutlines::UnloadSettings()
{
    if (!areSettingsLoaded)
        return;
    areSettingsLoaded = false;
    areOutlinesEnabled.RemoveChangedCallback(this);
    if (ASSERT(g_settingSystem != NULL))
        g_settingSystem->RemoveSetting(&areOutlinesEnabled);
}

void GlOutlines::SetupImplementation()
{
    isSetup = true;
    if (isRegistered)
        return;
    isRegistered = true;
    // With a device the buffer is made at once.
    gl.AddDeviceChangeCallback(this);
}

void GlOutlines::Teardown()
{
    isSetup = false;
    if (!isRegistered)
        return;
    isRegistered = false;
    // The owner loses and destroys the objects of a callback it removes while a device exists.
    gl.RemoveDeviceChangeCallback(this);
}

// Rebuilds the buffer for the new value: with outlines switched off, ResetDeviceObjects makes
// none. Before set-up or without a device there is nothing to rebuild.
void GlOutlines::OnSettingChanged(SettingBase&)
{
    if (!isSetup || !isRegistered || gl.Device() == nullptr)
        return;
    RecreateDeviceObjects(gl);
}

void GlOutlines::ResetDeviceObjects(Gl& owner)
{
    if (!AreOutlinesEnabled() || !ASSERT_AS(framebuffer == 0, "outlineStencilSurface == NULL"))
        return;
    const GLuint color = owner.GetBackBufferColorRenderbuffer();
    const Size size = owner.GetBackBufferSize();
    // Remembered because the set-up below binds its own framebuffer, which must not stay bound for
    // whoever draws next.
    GLint previousFramebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer);
    // A refused format is an answer here, not a failure to report: clear what came before.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The back buffer is single-sampled, and so is the mask drawn beside its picture.
    glGenRenderbuffers(1, &stencilRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, stencilRenderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilRenderbuffer);
    if (color != 0)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    // Without a back-buffer colour the test stops at once. Otherwise both an error from the calls
    // above and an incomplete framebuffer count as refusal.
    const bool isComplete = color != 0 && glGetError() == GL_NO_ERROR &&
                            glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    // Errors left by a refused format would otherwise be blamed on the next checked call.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    if (!isComplete)
    {
        // Deletes the half-made objects and returns framebuffer to 0, so a later reset can try
        // again.
        LoseDeviceObjects(owner);
        OUTPUT_PRINT("No Color and/or Depth Format found for Outlines.");
        return;
    }
    // Set only on success; ClearOutlineBuffer uses them as the area to clear.
    width = size.width;
    height = size.height;
}

// Also serves as the clean-up of a failed reset, so it accepts any mix of made and unmade objects
// and leaves all of them at zero.
void GlOutlines::LoseDeviceObjects(Gl&)
{
    // The renderbuffer before the framebuffer that holds it, as the render targets release theirs.
    if (stencilRenderbuffer != 0)
        glDeleteRenderbuffers(1, &stencilRenderbuffer);
    if (framebuffer != 0)
        glDeleteFramebuffers(1, &framebuffer);
    framebuffer = 0;
    stencilRenderbuffer = 0;
    width = 0;
    height = 0;
}

// Reads the state the passes change. A pass that starts changing something else needs it added
// both here and in Restore.
GlOutlines::SavedStates GlOutlines::SavedStates::Save()
{
    SavedStates saved;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &saved.drawFramebuffer);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &saved.readFramebuffer);
    saved.stencilTest = glIsEnabled(GL_STENCIL_TEST) == GL_TRUE;
    glGetIntegerv(GL_STENCIL_WRITEMASK, &saved.stencilWriteMask);
    glGetIntegerv(GL_STENCIL_FUNC, &saved.stencilFunc);
    glGetIntegerv(GL_STENCIL_REF, &saved.stencilRef);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &saved.stencilValueMask);
    glGetIntegerv(GL_STENCIL_FAIL, &saved.stencilFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &saved.stencilDepthFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &saved.stencilPass);
    GLboolean colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    // The query writes four values, one each for red, green, blue and alpha, hence the array.
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    for (int32_t i = 0; i < 4; ++i)
        saved.colorWriteMask[i] = colorMask[i];
    saved.cullFace = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    glGetIntegerv(GL_FRONT_FACE, &saved.frontFace);
    glGetIntegerv(GL_CULL_FACE_MODE, &saved.cullFaceMode);
    return saved;
}

void GlOutlines::SavedStates::Restore() const
{
    // The draw and read bindings are restored separately because they can differ, while
    // BindOutlineBuffer replaces both at once.
    GL_CHECK(glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFramebuffer)));
    GL_CHECK(glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer)));
    SetCapability(GL_STENCIL_TEST, stencilTest);
    glStencilMask(static_cast<GLuint>(stencilWriteMask));
    glStencilFunc(static_cast<GLenum>(stencilFunc), stencilRef, static_cast<GLuint>(stencilValueMask));
    glStencilOp(static_cast<GLenum>(stencilFail), static_cast<GLenum>(stencilDepthFail),
                static_cast<GLenum>(stencilPass));
    glColorMask(colorWriteMask[0], colorWriteMask[1], colorWriteMask[2], colorWriteMask[3]);
    SetCapability(GL_CULL_FACE, cullFace);
    glFrontFace(static_cast<GLenum>(frontFace));
    GL_CHECK(glCullFace(static_cast<GLenum>(cullFaceMode)));
}

void GlOutlines::BindOutlineBuffer() const
{
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, framebuffer));
}

void GlOutlines::ClearOutlineBuffer(double depth) const
{
    glClearDepth(depth);
    glClearStencil(0);
    Gl::ClearRectangle(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, 0, 0, width, height);
    // The device's own clears set their depth each time; the usual value stays for any other.
    glClearDepth(1.0);
}

void GlOutlines::UpdateOutlineMask(Camera& camera, OutlineRenderer& renderer)
{
    ProfilerScope scope("UpdateOutlineMask");
    if (!CanRender())
        return;
    const SavedStates saved = SavedStates::Save();
    BindOutlineBuffer();
    glEnable(GL_STENCIL_TEST);
    // Stencil clears go through the write mask as well, so it is opened before ClearOutlineBuffer.
    glStencilMask(0xFFFFFFFFu);
    // The test passes everywhere, and the value is written only where the depth test passes too;
    // elsewhere the stencil is kept.
    glStencilFunc(GL_ALWAYS, kOutlineMaskValue, 0xFFFFFFFFu);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // The back buffer's colour is attached to this framebuffer, so without this the mask meshes
    // would show in the picture.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Depth 1.0 is the farthest value and stencil 0 means unmasked, so each update starts from an
    // empty mask.
    ClearOutlineBuffer(1.0);
    renderer.RenderOutlineMaskMeshes(camera);
    saved.Restore();
}

void GlOutlines::RenderOutlines(Camera& camera, OutlineRenderer& renderer)
{
    ProfilerScope scope("DoRenderOutlines");
    if (!CanRender())
        return;
    const SavedStates saved = SavedStates::Save();
    BindOutlineBuffer();
    glEnable(GL_STENCIL_TEST);
    // Passes where the stored value is not 1: a pixel still at 0 gets the outline, one marked by
    // the mask pass does not. Keeping the stencil in all cases leaves the mask as it was.
    glStencilFunc(GL_NOTEQUAL, kOutlineMaskValue, 0xFFFFFFFFu);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // With culling off, both sides of the outline meshes are drawn.
    glDisable(GL_CULL_FACE);
    renderer.RenderOutlineMeshes(camera);
    saved.Restore();
}

// Draws the mask meshes into whatever framebuffer is bound, with the caller's stencil and colour
// state. The outline buffer is neither bound nor cleared; saving only undoes what the renderer
// changes.
void GlOutlines::RenderOutlinesUnmasked(Camera& camera, OutlineRenderer& renderer)
{
    if (!CanRender())
        return;
    const SavedStates saved = SavedStates::Save();
    renderer.RenderOutlineMaskMeshes(camera);
    saved.Restore();
}

void GlOutlines::ClearOutlineMask()
{
    // Asks neither the setting nor the buffer, as the passes do; with no buffer there is nothing
    // to clear.
    if (framebuffer == 0)
        return;
    GLint previousDraw = 0;
    GLint previousRead = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    BindOutlineBuffer();
    // Resets the stencil to 0 as the mask pass does, but the depth to 0.0, the near end of the
    // range, instead of 1.0.
    ClearOutlineBuffer(0.0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previousDraw));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
}

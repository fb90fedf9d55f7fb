/*
 * Draws the main view's scene, with water or without, then filters the finished picture on the
 * back buffer. RenderScene hands its picture to RenderFinalComposition, where desaturation runs
 * before anti-aliasing. Both effects first copy the back buffer into sceneTarget, then draw the
 * one full-screen quad with their shader. ResetDeviceObjects makes the targets and the quad,
 * LoseDeviceObjects frees them, and a missing target or quad turns the composition off. Teardown
 * must come before destruction.
 */
#include "CorePlatform/OpenGl/GlPostProcess.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/MeshRenderParams.h"
#include "Core/Render/SceneRenderer.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlDrawCounts.h"
#include "CorePlatform/OpenGl/GlResult.h"

#include <algorithm>
#include <cstddef>
#include <epoxy/gl.h>

namespace
{
constexpr const char* kPostProcessRequester = "D3D9PostProcess";

// x, y, z in clip space and the texture coordinate; OpenGL's pixel centres and bottom-up rows
// need neither half-pixel shift nor flip, so one quad serves every pass.
struct PostProcessQuadVertex
{
    // Tightly packed: 20 bytes a vertex, with u at byte 12. The attribute pointers in
    // ResetDeviceObjects take stride and offset from this struct, but their component counts (3
    // and 2) are written by hand and must follow any change here.
    float x, y, z;
    float u, v;
};
// Listed in strip order: bottom left, bottom right, top left, top right. Going round the edge
// instead would make the strip's two triangles overlap and leave part of the target undrawn.
constexpr PostProcessQuadVertex kPostProcessQuad[4] = {
    {-1.0f, -1.0f, 0.5f, 0.0f, 0.0f},
    {1.0f, -1.0f, 0.5f, 1.0f, 0.0f},
    {-1.0f, 1.0f, 0.5f, 0.0f, 1.0f},
    {1.0f, 1.0f, 0.5f, 1.0f, 1.0f},
};

Shader* FindPostProcessShader(ShaderId id)
{
    return g_shaderSystem != nullptr ? g_shaderSystem->GetShader(id) : nullptr;
}

// Null without a texture system. Whatever is loaded here is given back in Teardown.
Texture* LoadLookUpTexture(const char* name)
{
    if (g_textureSystem == nullptr)
        return nullptr;
    return g_textureSystem->FindOrLoadTexture(name, kPostProcessRequester, TexturePoolType::PostProcess,
                                              MakeTextureQualityGroup(0), false, false);
}
}

GlPostProcess::GlPostProcess(Gl& gl_)
    : gl(gl_)
    , water(gl_)
{
}

GlPostProcess::~GlPostProcess()
{
    // Only the settings listener is still cleaned up here; device objects and textures left over
    // are reported, not released.
    ASSERT(!isSetup);
    ASSERT_AS(smAAAreaTexture == nullptr, "smAAAreaTexture == NULL");
    ASSERT_AS(smAASearchTexture == nullptr, "smAASearchTexture == NULL");
    ASSERT_AS(fullScreenBuffer == 0, "fullScreenVBNormal == NULL");
    if (areSettingsLoaded)
        UnloadSettings();
}

void GlPostProcess::LoadSettings()
{
    // The flag keeps the listener from being added twice, and lets the destructor call
    // UnloadSettings only when there is something to undo.
    if (areSettingsLoaded)
        return;
    areSettingsLoaded = true;
    waterQuality.AddChangedCallback(this);
}

void GlPostProcess::UnloadSettings()
{
    if (!areSettingsLoaded)
        return;
    areSettingsLoaded = false;
    waterQuality.RemoveChangedCallback(this);
}

void GlPostProcess::SetupImplementation()
{
    isSetup = true;
    // A second setup without a teardown neither registers the callback again nor, through the null
    // checks below, loads a look-up texture over a pointer still held.
    if (!isRegistered)
    {
        isRegistered = true;
        gl.AddDeviceChangeCallback(this);
    }
    if (ASSERT_AS(smAAAreaTexture == nullptr, "smAAAreaTexture == NULL"))
        smAAAreaTexture = LoadLookUpTexture("SMAA_AreaTexture");
    if (ASSERT_AS(smAASearchTexture == nullptr, "smAASearchTexture == NULL"))
        smAASearchTexture = LoadLookUpTexture("SMAA_SearchTexture");
}

void GlPostProcess::Teardown()
{
    // Cleared before the device objects go, so that a setting changing from here on no longer asks
    // for a rebuild.
    isSetup = false;
    if (isRegistered)
    {
        isRegistered = false;
        // The owner loses and destroys the objects of a callback it removes while a device exists.
        gl.RemoveDeviceChangeCallback(this);
    }
    if (g_textureSystem != nullptr)
    {
        g_textureSystem->ReleaseTexture(smAAAreaTexture);
        g_textureSystem->ReleaseTexture(smAASearchTexture);
    }
    // Nulled even when the texture system is already gone, since the destructor checks both
    // pointers.
    smAAAreaTexture = nullptr;
    smAASearchTexture = nullptr;
}

void GlPostProcess::OnSettingChanged(SettingBase&)
{
    // Without setup, registration or a device there is nothing to rebuild; the new value is read
    // when the next scene is drawn.
    if (!isSetup || !isRegistered || gl.Device() == nullptr)
        return;
    RecreateDeviceObjects(gl);
}

void GlPostProcess::ResetDeviceObjects(Gl& owner)
{
    const Size size = owner.GetBackBufferSize();
    // All three targets or none: the first failure skips the remaining creations, and releasing
    // the lot makes HasTargets false, so the composition is skipped rather than run on a partial
    // set.
    if (!sceneTarget.Create(size, GL_RGBA8, false) || !edgesTarget.Create(size, GL_RGBA8, false) ||
        !blendWeightsTarget.Create(size, GL_RGBA8, false))
    {
        sceneTarget.Release();
        edgesTarget.Release();
        blendWeightsTarget.Release();
        OUTPUT_PRINT("PostProcess::OnDeviceReset: SceneColorFormat invalid");
    }
    water.CreateDeviceObjects(size);
    // The quad does not depend on the back buffer's size, so one that already exists is kept while
    // the targets above are made anew.
    if (fullScreenBuffer != 0)
        return;
    GL_CHECK(glGenBuffers(1, &fullScreenBuffer));
    GL_CHECK(glGenVertexArrays(1, &fullScreenVertexArray));
    GLint previousArray = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previousArray);
    glBindVertexArray(fullScreenVertexArray);
    // Must be bound before glVertexAttribPointer, which records the buffer bound at that moment in
    // the vertex array. That is also why unbinding it at the end leaves the quad's attributes
    // intact.
    glBindBuffer(GL_ARRAY_BUFFER, fullScreenBuffer);
    GL_CHECK(glBufferData(GL_ARRAY_BUFFER, sizeof(kPostProcessQuad), kPostProcessQuad, GL_STATIC_DRAW));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PostProcessQuadVertex), nullptr);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(PostProcessQuadVertex),
                          reinterpret_cast<const void*>(offsetof(PostProcessQuadVertex, u)));
    glBindVertexArray(static_cast<GLuint>(previousArray));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlPostProcess::LoseDeviceObjects(Gl&)
{
    if (fullScreenVertexArray != 0)
        glDeleteVertexArrays(1, &fullScreenVertexArray);
    if (fullScreenBuffer != 0)
        glDeleteBuffers(1, &fullScreenBuffer);
    // Zero is what makes the next ResetDeviceObjects build the quad again and what
    // RenderFinalComposition tests before drawing.
    fullScreenVertexArray = 0;
    fullScreenBuffer = 0;
    sceneTarget.Release();
    edgesTarget.Release();
    blendWeightsTarget.Release();
    water.ReleaseDeviceObjects();
}

void GlPostProcess::RenderScene(SceneRenderer& sceneRenderer, const Camera& camera)
{
    const MeshRenderParams waterInfo = sceneRenderer.GetWaterInfo();
    // Water without its definition has nothing to draw with, and without its targets (or the
    // scene's) no picture to draw into: the plain scene stands in for both.
    const bool drawsWater = waterQuality.GetValue() > 0 && waterInfo.hasWater && waterInfo.waterDef != nullptr &&
                            water.HasTargets() && sceneTarget.Exists();
    if (drawsWater)
    {
        water.RenderSceneWithWater(waterInfo, camera, sceneRenderer, waterQuality.GetValue());
    }
    else
    {
        gl.ClearScene(0x00000000u);
        sceneRenderer.RenderScene(ShaderTechnique::Render);
    }
    RenderFinalComposition(sceneRenderer.GetDesaturatePercent(), nullptr);
}

void GlPostProcess::RenderFinalComposition(float desaturatePercent)
{
    RenderFinalComposition(desaturatePercent, nullptr);
}

void GlPostProcess::RenderFinalComposition(float desaturatePercent, const Rect* clearRect)
{
    // Works on whatever the back buffer holds. The null clearRect passed by the shorter overload
    // and by RenderScene means the whole buffer.
    ProfilerScope scope("RenderFinalComposition");
    // Without its targets the composition has nothing to read from: the picture stays as drawn.
    if (!HasTargets() || fullScreenVertexArray == 0)
        return;
    // At 0 or below the copy and the draw are both saved.
    if (desaturatePercent > 0.0f)
        RenderDesaturation(desaturatePercent);
    // Comes second because it takes its own fresh copy of the back buffer, so the edges are found
    // in the desaturated picture.
    if (isAntiAliasingEnabled.GetValue())
        RenderAntiAliasing(clearRect);
}

void GlPostProcess::RenderDesaturation(float desaturatePercent)
{
    Shader* shader = FindPostProcessShader(ShaderId::PostProcessFilters);
    if (!ASSERT_AS(shader != NULL, "postProcessFilters != NULL"))
        return;
    // A shader cannot sample the framebuffer it is drawing into, hence the copy. The copy puts the
    // draw framebuffer back, so the quad lands where the caller was drawing.
    CopyBackBufferToScene();
    shader->Start(ShaderTechnique::Render);
    shader->SetDeviceTexture(ShaderParam::SceneTexture, sceneTarget.GetDeviceTexture());
    shader->SetFloat(ShaderParam::DesaturatePercent, desaturatePercent);
    shader->CommitParamChanges();
    DrawFullScreenQuad();
    shader->Stop();
}

void GlPostProcess::RenderAntiAliasing(const Rect* clearRect)
{
    Shader* shader = FindPostProcessShader(ShaderId::PostProcessFinal);
    if (!ASSERT_AS(shader != NULL, "postProcessFinal != NULL"))
        return;
    const Size size = gl.GetBackBufferSize();
    // The size of one pixel in texture coordinates: at 1600 by 800 it is (0.000625, 0.00125).
    const Vector2 pixelSize(1.0f / static_cast<float>(size.width), 1.0f / static_cast<float>(size.height));
    GLint previousFramebuffer = 0;
    // Saved before the first target is bound, as the last pass has to return to this framebuffer
    // and viewport.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer);
    const Viewport previousViewport = gl.GetViewport();
    CopyBackBufferToScene();

    // The edge pass writes every pixel of its target: nothing of a clear would be left.
    edgesTarget.Bind();
    shader->Start(ShaderTechnique::RenderWithSMAA_EdgeDetection);
    shader->SetVector2(ShaderParam::ScreenPixelSize, pixelSize);
    shader->SetDeviceTexture(ShaderParam::SceneTexture, sceneTarget.GetDeviceTexture());
    shader->CommitParamChanges();
    DrawFullScreenQuad();
    shader->Stop();

    blendWeightsTarget.Bind();
    // Pixels the weights pass leaves unwritten then hold zero instead of the previous frame's
    // weights.
    blendWeightsTarget.Clear(0x00000000u);
    shader->Start(ShaderTechnique::RenderWithSMAA_BlendWeights);
    shader->SetVector2(ShaderParam::ScreenPixelSize, pixelSize);
    shader->SetDeviceTexture(ShaderParam::SMAA_EdgesTexture, edgesTarget.GetDeviceTexture());
    shader->SetTexture(ShaderParam::SMAA_AreaTexture, smAAAreaTexture);
    shader->SetTexture(ShaderParam::SMAA_SearchTexture, smAASearchTexture);
    shader->CommitParamChanges();
    DrawFullScreenQuad();
    shader->Stop();

    // Framebuffer and viewport return before ClearBackBuffer, which clears what is bound and takes
    // the current viewport as the one to restore.
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer)));
    gl.SetViewport(previousViewport);
    ClearBackBuffer(clearRect);
    shader->Start(ShaderTechnique::RenderWithSMAA_FinalComposition);
    shader->SetVector2(ShaderParam::ScreenPixelSize, pixelSize);
    shader->SetDeviceTexture(ShaderParam::SceneTexture, sceneTarget.GetDeviceTexture());
    shader->SetDeviceTexture(ShaderParam::SMAA_BlendWeightsTexture, blendWeightsTarget.GetDeviceTexture());
    shader->CommitParamChanges();
    DrawFullScreenQuad();
    shader->Stop();
}

void GlPostProcess::ClearBackBuffer(const Rect* clearRect)
{
    // The composition draws over the picture the scene copy was taken from, and leaves each pixel
    // that takes no share of its neighbours as it is: only depth and stencil start afresh.
    if (clearRect == nullptr)
    {
        gl.ClearDepthStencil();
        return;
    }
    const Viewport previous = gl.GetViewport();
    const Size size = gl.GetBackBufferSize();
    // Left and top are clamped first, as they are the lower bounds for right and bottom. The
    // differences therefore cannot go negative and wrap when made unsigned: on a width of 800,
    // left 700 with right 650 gives right 700 and a width of 0.
    const int32_t left = std::clamp(clearRect->left, 0, size.width);
    const int32_t top = std::clamp(clearRect->top, 0, size.height);
    const int32_t right = std::clamp(clearRect->right, left, size.width);
    const int32_t bottom = std::clamp(clearRect->bottom, top, size.height);
    // The device clears its viewport: narrowed to the rectangle for the clear.
    Viewport narrowed(static_cast<uint32_t>(right - left), static_cast<uint32_t>(bottom - top), previous.minZ,
                      previous.maxZ);
    narrowed.x = static_cast<uint32_t>(left);
    narrowed.y = static_cast<uint32_t>(top);
    gl.SetViewport(narrowed);
    gl.ClearDepthStencil();
    gl.SetViewport(previous);
}

void GlPostProcess::CopyBackBufferToScene()
{
    const Size& size = sceneTarget.GetSize();
    GLint previousDraw = 0;
    GLint previousRead = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.GetBackBufferFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneTarget.GetFramebuffer());
    // The scissor test also clips blits, so a rectangle left on would copy only part of the
    // picture.
    const GLboolean wasScissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    GL_CHECK(glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT,
                               GL_NEAREST));
    if (wasScissored)
        glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previousDraw));
}

void GlPostProcess::DrawFullScreenQuad()
{
    // The caller has started its shader, committed the parameters and bound the target; only the
    // vertex array is changed and put back here.
    GLint previousArray = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previousArray);
    GL_CHECK(glBindVertexArray(fullScreenVertexArray));
    GL_CHECK(glDrawArrays(GL_TRIANGLE_STRIP, 0, 4));
    GlDrawCounts::CountDraw();
    glBindVertexArray(static_cast<GLuint>(previousArray));
}

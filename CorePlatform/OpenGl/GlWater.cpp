/*
 * Draws a scene with water in several passes: world positions and the mirrored scene go into two
 * off-screen targets, then the scene below the water, the water surfaces and the remaining scene
 * go into the framebuffer that was bound on entry. The water shader reads both targets, so they
 * must be filled before it runs. The scene renderer does the drawing; this code arranges targets,
 * viewport, cameras and shader parameters around it. CreateDeviceObjects must have made both
 * targets first.
 */
#include "CorePlatform/OpenGl/GlWater.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Basis.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/MeshRenderParams.h"
#include "Core/Render/RenderQuality.h"
#include "Core/Render/SceneRenderer.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Water/WaterDef.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlResult.h"

#include <epoxy/gl.h>

GlWater::GlWater(Gl& gl_)
    : gl(gl_)
{
}

ShaderId GlWater::GetWaterShaderId(int32_t waterQuality)
{
    // A setting outside the levels draws no water, as Off does, without a report each frame.
    if (waterQuality < 0 || waterQuality >= kWaterQualityCount)
        return ShaderId::Invalid;
    return ShaderIdFor(static_cast<WaterQuality>(waterQuality));
}

void GlWater::MirrorCamera(const Camera& camera, float clipHeight, Camera& mirrored)
{
    mirrored = camera;
    const Vector3& position = camera.basis.position;
    const Vector3 ahead = position + camera.basis.rotation.GetRow(2);
    // Reflects the height in the plane. With clipHeight 5, a camera at height 8 goes to 2 * 5 - 8
    // = 2, as far below the plane as it was above.
    const Vector3 mirroredPosition(position.x, 2.0f * clipHeight - position.y, position.z);
    const Vector3 mirroredAhead(ahead.x, 2.0f * clipHeight - ahead.y, ahead.z);
    // Mirroring the point ahead as well turns the view direction over: a camera at 8 looking
    // towards 7 becomes one at 2 looking towards 3, so it tilts up as much as the original tilts
    // down.
    mirrored.basis = Basis(mirroredPosition, mirroredAhead, Vector3(0.0f, 1.0f, 0.0f));
    // The copied transforms still belong to the unmirrored view and must not be used.
    mirrored.transformsValid = false;
}

void GlWater::CreateDeviceObjects(const Size& backBufferSize)
{
    // A failure here does not stop the second target from being tried, but one missing target is
    // enough to make RenderSceneWithWater return without drawing.
    if (!positionTarget.Create(backBufferSize, GL_RGBA32F, true))
        OUTPUT_PRINT("Water::OnDeviceReset: PositionFormat invalid.");
    if (!reflectionTarget.Create(backBufferSize, GL_RGBA8, true))
        OUTPUT_PRINT("Water::OnDeviceReset: ReflectionFormat invalid.");
}

void GlWater::ReleaseDeviceObjects()
{
    positionTarget.Release();
    reflectionTarget.Release();
}

void GlWater::RenderSceneWithWater(const MeshRenderParams& water, const Camera& camera, SceneRenderer& renderer,
                                   int32_t waterQuality)
{
    // Returns before any pass, so not even the scene without water is drawn.
    if (!HasTargets())
        return;
    if (g_shaderSystem != nullptr)
    {
        // Every loaded shader gets the heights before the first pass, because the renderer chooses
        // the shaders it draws with.
        for (int32_t i = 0; i < kShaderIdCount; ++i)
        {
            Shader* shader = g_shaderSystem->GetShader(static_cast<ShaderId>(i));
            if (shader == nullptr)
                continue;
            shader->SetFloat(ShaderParam::ClipHeight, water.clipHeight);
            shader->SetFloat(ShaderParam::WaterHeight, water.clipHeight);
        }
    }
    GLint previousFramebuffer = 0;
    // The scene may be going into a framebuffer other than 0, so the binding is read and restored
    // instead of assumed.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer);
    const Viewport previousViewport = gl.GetViewport();
    {
        ProfilerScope scope("CreateWaterDepthPositionSurface");
        positionTarget.Bind();
        positionTarget.Clear(0x00000000u);
        renderer.RenderDepthPosition();
    }
    {
        ProfilerScope scope("CreateReflectionSurface");
        reflectionTarget.Bind();
        Camera mirrored;
        MirrorCamera(camera, water.clipHeight, mirrored);
        reflectionTarget.Clear(0x00000000u);
        renderer.RenderReflection(ShaderTechnique::RenderAboveClipHeight, water, mirrored);
        // A screenshot's tiling stays the view camera's to end.
        mirrored.isViewportTiled = false;
    }
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer)));
    gl.SetViewport(previousViewport);
    // Must follow the rebinding above; otherwise it would wipe the reflection just drawn.
    gl.ClearScene(0x00000000u);
    {
        ProfilerScope scope("RenderScenePreWater");
        renderer.RenderScenePreWater(ShaderTechnique::RenderBelowClipHeight, water);
    }

    Shader* shader = g_shaderSystem != nullptr ? g_shaderSystem->GetShader(GetWaterShaderId(waterQuality)) : nullptr;
    // Without a shader only the water surfaces are left out; the pass after the water still runs.
    if (ASSERT_AS(shader != NULL, "waterShader != NULL"))
    {
        shader->Start(ShaderTechnique::Render);
        Camera view = camera;
        view.ApplyShaderParams(*shader);
        view.isViewportTiled = false;
        // Neither target is bound for drawing any more, which matters because OpenGL leaves
        // sampling a texture while rendering into it undefined.
        shader->SetDeviceTexture(ShaderParam::PositionTexture, positionTarget.GetDeviceTexture());
        shader->SetDeviceTexture(ShaderParam::ReflectionTexture, reflectionTarget.GetDeviceTexture());
        if (water.waterDef != nullptr)
            water.waterDef->ApplyShaderParams(*shader);
        shader->SetTexture(ShaderParam::WaterHeightMapTexture, water.waterHeightMapTexture);
        shader->SetTexture(ShaderParam::WaterNormalMapTexture, water.waterNormalMapTexture);
        // Parameters for the water draw have to be set above this line to be part of the commit.
        shader->CommitParamChanges();
        {
            ProfilerScope scope("RenderWater");
            renderer.RenderWater(water);
        }
        shader->Stop();
    }
    {
        ProfilerScope scope("RenderScenePostWater");
        renderer.RenderScenePostWater(ShaderTechnique::Render);
    }
}

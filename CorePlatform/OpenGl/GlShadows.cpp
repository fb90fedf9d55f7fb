/*
 * Renders shadows in two passes and hands the result to the shaders as a screen-sized texture.
 * UpdateShadowMap fits the shadow camera, has the casters drawn into blockTarget through it, then
 * has the receivers drawn into receiveTarget through the view camera while the shaders sample
 * blockTarget. The targets exist only with a device and a shadowQuality other than 0; the device
 * callbacks and the two watched settings make and release them. SetupImplementation has to
 * register the callback before there is anything to draw into, and Teardown has to run before
 * destruction.
 */
#include "CorePlatform/OpenGl/GlShadows.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Basis.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Vector4.h"
#include "Core/Render/Color.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Prim/Prim2DLine.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/ShadowRenderer.h"
#include "Core/Render/Uv.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlResult.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace
{
constexpr const char* kShadowSettingsGroup = "Render-Shadows";
// The slice's bounding sphere is widened by this for the shadow camera's width and height.
constexpr float kShadowSphereScale = 1.5f;
constexpr float kShadowCameraNearZ = 0.1f;
}

GlShadows::GlShadows(Gl& gl_)
    : stabilizeMode("StabilizeMode", kShadowSettingsGroup, 1)
    , shadowTextureSize("ShadowTextureSize", kShadowSettingsGroup, 2048)
    , shadowDistanceNear("ShadowDistanceNear", kShadowSettingsGroup, 5.0f)
    , shadowDistanceFar("ShadowDistanceFar", kShadowSettingsGroup, 40.0f)
    , shadowMeshDepthBias("ShadowMeshDepthBias", kShadowSettingsGroup, 0.003f)
    , shadowTerrainDepthBias("ShadowTerrainDepthBias-0", kShadowSettingsGroup, 0.00001f)
    , gl(gl_)
{
    shadowCamera.mode = Camera::kOrthographicMode;
    // Identity until the first fit, so the getters return a defined matrix before any shadow map
    // has been drawn.
    meshTextureTransform.SetIdentity();
    terrainTextureTransform.SetIdentity();
}

GlShadows::~GlShadows()
{
    ASSERT(!isSetup);
    // The setting system and the callback lists were given pointers into this object, so they must
    // let go of them before it dies.
    if (areSettingsLoaded)
        UnloadSettings();
}

void GlShadows::LoadSettings()
{
    // A second call does nothing, so no setting is added twice.
    if (areSettingsLoaded || !ASSERT(g_settingSystem != NULL))
        return;
    SettingBase* const own[] = {&stabilizeMode,     &shadowTextureSize,   &shadowDistanceNear,
                                &shadowDistanceFar, &shadowMeshDepthBias, &shadowTerrainDepthBias};
    for (SettingBase* setting : own)
    {
        ASSERT_AS(!g_settingSystem->HaveSettingsBeenLoadedOnce(), "!haveSettingsBeenLoadedOnce");
        g_settingSystem->AddSetting(setting);
    }
    // shadowQuality is not among the six: this class listens to it but neither adds nor removes
    // it.
    shadowQuality.AddChangedCallback(this);
    shadowTextureSize.AddChangedCallback(this);
    areSettingsLoaded = true;
}

void GlShadows::UnloadSettings()
{
    if (!areSettingsLoaded)
        return;
    areSettingsLoaded = false;
    // The callbacks go even when the setting system is already gone; only the removal of the
    // settings needs it.
    shadowQuality.RemoveChangedCallback(this);
    shadowTextureSize.RemoveChangedCallback(this);
    if (!ASSERT(g_settingSystem != NULL))
        return;
    SettingBase* const own[] = {&stabilizeMode,     &shadowTextureSize,   &shadowDistanceNear,
                                &shadowDistanceFar, &shadowMeshDepthBias, &shadowTerrainDepthBias};
    for (SettingBase* setting : own)
        g_settingSystem->RemoveSetting(setting);
}

void GlShadows::SetupImplementation()
{
    isSetup = true;
    if (isRegistered)
        return;
    // Set before the call below, which can come back into ResetDeviceObjects at once.
    isRegistered = true;
    // With a device the targets are made at once.
    gl.AddDeviceChangeCallback(this);
}

void GlShadows::Teardown()
{
    // With isSetup cleared first, a setting that changes from here on no longer rebuilds the
    // targets.
    isSetup = false;
    if (!isRegistered)
        return;
    isRegistered = false;
    // The owner loses and destroys the objects of a callback it removes while a device exists.
    gl.RemoveDeviceChangeCallback(this);
}

void GlShadows::OnSettingChanged(SettingBase&)
{
    // Without a device there is nothing to rebuild: ResetDeviceObjects reads the settings afresh
    // when one arrives.
    if (!isSetup || !isRegistered || gl.Device() == nullptr)
        return;
    RecreateDeviceObjects(gl);
}

void GlShadows::ResetDeviceObjects(Gl& owner)
{
    // With shadowQuality at 0 neither target is made; UpdateShadowMap then returns early and the
    // shaders are given no receive texture.
    if (IsOff())
        return;
    const int32_t size = shadowTextureSize.GetValue();
    const Size backBuffer = owner.GetBackBufferSize();
    // A size the device refuses is as much a missing format as one it lacks.
    const bool isMade =
        blockTarget.Create(Size(size, size), GL_R32F, true) && receiveTarget.Create(backBuffer, GL_RGBA8, true);
    if (!isMade)
    {
        // Both go or neither: HasShadowTextures and UpdateShadowMap test blockTarget alone and
        // take receiveTarget to exist with it.
        blockTarget.Release();
        receiveTarget.Release();
        OUTPUT_PRINT("No Color and/or Depth Format found for Shadows.");
        return;
    }
    captureViewport =
        Viewport(static_cast<uint32_t>(backBuffer.width), static_cast<uint32_t>(backBuffer.height), 0.0f, 1.0f);
}

void GlShadows::LoseDeviceObjects(Gl&)
{
    // No shader may go on sampling a texture that is gone: they fall back to their default.
    SetShadowReceiveTextureEnabled(false);
    blockTarget.Release();
    receiveTarget.Release();
}

void GlShadows::UpdateShadowMap(const Camera& viewCamera, float unused, const Vector3& lightUp,
                                const Vector3& lightDirection, ShadowRenderer& renderer)
{
    UpdateShadowMap(viewCamera, unused, lightUp, lightDirection, renderer, shadowDistanceNear.GetValue(),
                    shadowDistanceFar.GetValue());
}

void GlShadows::UpdateShadowMap(const Camera& viewCamera, float, const Vector3& lightUp, const Vector3& lightDirection,
                                ShadowRenderer& renderer, float nearDistance, float farDistance)
{
    ProfilerScope scope("UpdateShadowMap");
    if (IsOff() || !blockTarget.Exists())
        return;
    // The passes below change the framebuffer and the viewport, so the caller's are noted first
    // and put back at the end.
    GLint previousFramebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer);
    const Viewport previousViewport = gl.GetViewport();

    // Has to come first: the caster pass draws with shadowCamera, and the receiver pass needs both
    // texture transforms.
    FitShadowCamera(viewCamera, lightUp, lightDirection, nearDistance, farDistance);

    blockTarget.Bind();
    // White is what stays in the texels no caster draws over.
    blockTarget.Clear(0xFFFFFFFFu);
    {
        ProfilerScope blockers("RenderShadowBlockers");
        renderer.RenderShadowBlockers(shadowCamera);
    }
    {
        ProfilerScope receivers("RenderShadowReceivers");
        receiveTarget.Bind();
        receiveTarget.Clear(0xFFFFFFFFu);
        if (g_shaderSystem != nullptr)
        {
            // The renderer chooses its shaders itself, so each one gets its transform and the
            // block texture before the receivers are drawn. Ids without a shader are skipped.
            for (int32_t i = 0; i < kShaderIdCount; ++i)
            {
                Shader* shader = g_shaderSystem->GetShader(static_cast<ShaderId>(i));
                if (shader == nullptr)
                    continue;
                shader->SetMatrix(ShaderParam::ShadowTextureTransform, shader->GetId() == ShaderId::TerrainSurface
                                                                           ? terrainTextureTransform
                                                                           : meshTextureTransform);
                shader->SetDeviceTexture(ShaderParam::ShadowBlockTexture, blockTarget.GetDeviceTexture());
            }
        }
        renderer.RenderShadowReceivers(viewCamera);
    }

    // The framebuffer is bound again before the depth is cleared, so that the clear reaches the
    // caller's target and not receiveTarget.
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer)));
    gl.SetViewport(previousViewport);
    gl.ClearDepth();
    SetShadowReceiveTextureEnabled(true);
}

// Takes the view frustum's corners back to view space, cuts the slice out along the four edges and
// puts a sphere around the slice's box. The shadow camera then looks along the light at the
// sphere's centre. Working in view space keeps the radius the same however the view camera moves
// or turns, as it depends only on the projection and the two distances.
void GlShadows::FitShadowCamera(const Camera& viewCamera, const Vector3& lightUp, const Vector3& lightDirection,
                                float nearDistance, float farDistance)
{
    Camera view = viewCamera;
    view.UpdateTransforms();
    // Only the transforms are read from the copy; a screenshot's tiling stays the view camera's.
    view.isViewportTiled = false;
    Matrix44 inverseProjection = view.projectionTransform;
    inverseProjection.Invert();
    Matrix44 inverseView = view.viewTransform;
    inverseView.Invert();

    // Near corners first, each set (-1, -1), (1, -1), (-1, 1), (1, 1).
    Vector3 corners[8];
    for (int32_t i = 0; i < 8; ++i)
    {
        // Bit 0 of i picks x, bit 1 picks y and bit 2 the depth, which runs from 0 to 1 here: i =
        // 5 gives (1, -1, 1), a far corner.
        const Vector4 clip(i % 2 == 0 ? -1.0f : 1.0f, (i / 2) % 2 == 0 ? -1.0f : 1.0f, i < 4 ? 0.0f : 1.0f, 1.0f);
        const Vector4 v = Matrix44::TransformVector4(clip, inverseProjection);
        // Dividing by w undoes the perspective. With w = 0 there is no such point, and the
        // previous fit stays in place.
        if (!ASSERT(v.w != 0.f))
            return;
        corners[i] = Vector3(v.x / v.w, v.y / v.w, v.z / v.w);
    }

    if (stabilizeMode.GetValue() != 1)
    {
        // Only mode 1 fits; 0 was a mode of its own once and is a mistake now.
        if (stabilizeMode.GetValue() == 0)
            ASSERT(false);
        return;
    }
    Vector3 low(corners[0]);
    Vector3 high(corners[0]);
    bool isFirst = true;
    for (int32_t edge = 0; edge < 4; ++edge)
    {
        // The corner four places on is the far end of the same edge. Both distances are measured
        // from the near corner along this edge, which slants in a perspective view, and not along
        // the view axis.
        Vector3 direction = corners[edge + 4] - corners[edge];
        direction.Normalize();
        const Vector3 points[2] = {corners[edge] + direction * nearDistance, corners[edge] + direction * farDistance};
        for (const Vector3& p : points)
        {
            // The first point replaces the starting values, so that the near corner, which may lie
            // outside the slice, does not widen the box.
            if (isFirst)
            {
                low = p;
                high = p;
                isFirst = false;
                continue;
            }
            low = Vector3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
            high = Vector3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        }
    }
    const Vector3 viewCentre = (low + high) * 0.5f;
    // Half the box's diagonal: a box of 8 by 6 by 24 has a diagonal of 26 and so a radius of 13.
    const float radius = (high - low).Length() * 0.5f;
    Vector3 centre;
    Matrix44::TransformPoint(&centre, inverseView, viewCentre);

    // The eye stands half of farDistance back from the centre, against the light, and farZ is the
    // whole of it. With 40 the depth range reaches about 20 to each side of the centre.
    shadowCamera.basis = Basis(centre - lightDirection * (farDistance * 0.5f), centre, lightUp);
    shadowCamera.mode = Camera::kOrthographicMode;
    shadowCamera.orthographicWidth = radius * kShadowSphereScale;
    shadowCamera.orthographicHeight = radius * kShadowSphereScale;
    shadowCamera.nearZ = kShadowCameraNearZ;
    shadowCamera.farZ = farDistance;
    const uint32_t size = static_cast<uint32_t>(std::max(shadowTextureSize.GetValue(), 1));
    shadowCamera.viewport = Viewport(size, size, 0.0f, 1.0f);
    // The fields above were written directly, so the camera is told that its matrices are stale.
    // TextureTransform reads viewProjectionTransform and has to wait for the update.
    shadowCamera.transformsValid = false;
    shadowCamera.UpdateTransforms();
    meshTextureTransform = TextureTransform(shadowMeshDepthBias.GetValue());
    terrainTextureTransform = TextureTransform(shadowTerrainDepthBias.GetValue());
}

Matrix44 GlShadows::TextureTransform(float bias) const
{
    // With a size of 2048 the offset is 0.5 + 0.5 / 2048, about 0.500244. Clip x = -1 becomes -0.5
    // + 0.500244 = 0.000244, half a texel, and so does clip y = 1, because y is negated. The lower
    // limit of 1 keeps the divisor from being zero.
    const float offset = 0.5f + 0.5f / static_cast<float>(std::max(shadowTextureSize.GetValue(), 1));
    Matrix44 texture;
    texture.SetIdentity();
    texture.m[0][0] = 0.5f;
    texture.m[1][1] = -0.5f;
    texture.m[3][0] = offset;
    texture.m[3][1] = offset;
    // A receiver's depth moves slightly towards the light, so that rounding does not make a
    // surface shadow itself.
    texture.m[3][2] = -bias;
    return shadowCamera.viewProjectionTransform * texture;
}

void GlShadows::SetShadowReceiveTextureEnabled(bool enabled)
{
    if (g_shaderSystem == nullptr)
        return;
    // Null takes the texture away from the shaders, both on request and whenever shadows are off.
    GlDeviceTexture* texture = enabled && !IsOff() ? receiveTarget.GetDeviceTexture() : nullptr;
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        Shader* shader = g_shaderSystem->GetShader(static_cast<ShaderId>(i));
        if (shader != nullptr)
            shader->SetDeviceTexture(ShaderParam::ShadowReceiveTexture, texture);
    }
}

void GlShadows::ClearShadowReceiveTexture()
{
    SetShadowReceiveTextureEnabled(false);
}

void GlShadows::GetShadowCamera(Camera& out) const
{
    out = shadowCamera;
}

void GlShadows::RenderShadowBlockTextureDebug(const Rect& screenRect, const Color& color)
{
    RenderTextureDebug(blockTarget, screenRect, color);
}

void GlShadows::RenderShadowReceiveTextureDebug(const Rect& screenRect, const Color& color)
{
    RenderTextureDebug(receiveTarget, screenRect, color);
}

void GlShadows::RenderTextureDebug(GlRenderTarget& target, const Rect& screenRect, const Color& color)
{
    if (g_prim2D == nullptr || g_prim2DLine == nullptr)
        return;
    g_prim2D->StartRendering(ShaderId::Prim2DBrushStateNormal, screenRect, nullptr);
    // Black goes down first and the texture over it; the outline comes last, after the rectangle
    // renderer has been stopped.
    g_prim2D->RenderRect(screenRect, Color(0.0f, 0.0f, 0.0f, 1.0f));
    g_prim2D->SetDeviceTexture(target.GetDeviceTexture());
    // The texture's rows run from the bottom: the top of the rectangle shows its last row.
    g_prim2D->RenderRect(screenRect, UvRect(0.0f, 1.0f, 1.0f, 0.0f), Color(1.0f, 1.0f, 1.0f, 1.0f));
    g_prim2D->StopRendering();
    g_prim2DLine->StartRendering(1.0f);
    g_prim2DLine->RenderRect(screenRect, color);
    g_prim2DLine->StopRendering();
}

// The shadow maps on OpenGL (stands in for D3D9Shadows): an orthographic shadow camera fitted
// around the near slice of the view frustum as the scene light sees it, the shadow block texture
// (R32F, ShadowTextureSize square, tested against a depth buffer of its own; the depth is never
// sampled, so a renderbuffer serves for the depth texture) that the shadow renderer draws
// every caster into, and the screen-sized receive texture (A8R8G8B8) it then draws every receiver
// into. The texture transforms, the block texture and the receive texture go to every shader.
// Its settings form the group "Render-Shadows". Main thread only.
#pragma once

#include "Core/Math/Matrix44.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Shadows/Shadows.h"
#include "Core/Render/Viewport.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"
#include "CorePlatform/OpenGl/GlRenderTarget.h"

class Gl;

class GlShadows final : public Shadows, private GlDeviceChangeCallback, private SettingChangedCallback
{
public:
    explicit GlShadows(Gl& gl);
    // Torn down and every target released by now (reported otherwise).
    ~GlShadows() override;

    void UpdateShadowMap(const Camera& viewCamera, float unused, const Vector3& lightUp, const Vector3& lightDirection,
                         ShadowRenderer& renderer, float nearDistance, float farDistance) override;
    void UpdateShadowMap(const Camera& viewCamera, float unused, const Vector3& lightUp, const Vector3& lightDirection,
                         ShadowRenderer& renderer) override;
    void ClearShadowReceiveTexture() override;
    void RenderShadowBlockTextureDebug(const Rect& screenRect, const Color& color) override;
    void RenderShadowReceiveTextureDebug(const Rect& screenRect, const Color& color) override;
    void GetShadowCamera(Camera& out) const override;
    // The six settings of the group join the setting system, and the rebuild listens to
    // "shadowQuality" and "ShadowTextureSize"; before the settings files are loaded.
    void LoadSettings() override;
    void UnloadSettings() override;
    void Teardown() override;

    // Texture space of the shadow block texture from world space: the shadow camera's
    // view-projection, then x and y to 0..1 with rows counted from the top, shifted by half a
    // texel, and the depth less the bias. The terrain's transform has its own bias.
    const Matrix44& GetMeshTextureTransform() const { return meshTextureTransform; }
    const Matrix44& GetTerrainTextureTransform() const { return terrainTextureTransform; }
    bool HasShadowTextures() const { return blockTarget.Exists(); }
    const GlRenderTarget& GetBlockTarget() const { return blockTarget; }
    const GlRenderTarget& GetReceiveTarget() const { return receiveTarget; }

    Setting<int32_t> stabilizeMode;
    Setting<int32_t> shadowTextureSize;
    Setting<float> shadowDistanceNear;
    Setting<float> shadowDistanceFar;
    Setting<float> shadowMeshDepthBias;
    Setting<float> shadowTerrainDepthBias;

private:
    void SetupImplementation() override;
    void CreateDeviceObjects(Gl&) override {}
    void DestroyDeviceObjects(Gl&) override {}
    void ResetDeviceObjects(Gl& owner) override;
    void LoseDeviceObjects(Gl& owner) override;
    void OnSettingChanged(SettingBase& setting) override;

    // Fits the shadow camera around the slice from nearDistance to farDistance of the view.
    void FitShadowCamera(const Camera& viewCamera, const Vector3& lightUp, const Vector3& lightDirection,
                         float nearDistance, float farDistance);
    Matrix44 TextureTransform(float bias) const;
    void SetShadowReceiveTextureEnabled(bool enabled);
    void RenderTextureDebug(GlRenderTarget& target, const Rect& screenRect, const Color& color);
    bool IsOff() const { return shadowQuality.GetValue() == 0; }

    Gl& gl;
    bool isSetup = false;
    bool isRegistered = false;
    bool areSettingsLoaded = false;
    Camera shadowCamera;
    Viewport captureViewport;
    Matrix44 meshTextureTransform;
    Matrix44 terrainTextureTransform;
    GlRenderTarget blockTarget{"shadowBlockTexture"};
    GlRenderTarget receiveTarget{"shadowReceiveTexture"};
};

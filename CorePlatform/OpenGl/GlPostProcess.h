// The post-processing on OpenGL (stands in for D3D9PostProcess): the main view's scene pass, with
// water through its GlWater or plainly, and the final composition on the back buffer: an optional
// desaturation and, with "IsAntiAliasingEnabled", the three passes of subpixel morphological
// anti-aliasing (edge detection, blending weights, neighbourhood blending) through a copy of the
// back buffer. The scene, edges and blend-weights targets are A8R8G8B8 at the back buffer's size,
// rebuilt with every new back-buffer size and on a change of "WaterQuality"; the look-up textures
// "SMAA_AreaTexture" and "SMAA_SearchTexture" are game data. Main thread only.
#pragma once

#include "Core/Render/PostProcess/PostProcess.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"
#include "CorePlatform/OpenGl/GlRenderTarget.h"
#include "CorePlatform/OpenGl/GlWater.h"

#include <cstdint>

class Gl;
class Shader;
class Texture;

class GlPostProcess final : public PostProcess, private GlDeviceChangeCallback, private SettingChangedCallback
{
public:
    explicit GlPostProcess(Gl& gl);
    // Torn down, every target and both look-up textures released by now (reported otherwise).
    ~GlPostProcess() override;

    void RenderFinalComposition(float desaturatePercent, const Rect* clearRect) override;
    void RenderFinalComposition(float desaturatePercent) override;
    void RenderScene(SceneRenderer& sceneRenderer, const Camera& camera) override;
    // The rebuild listens to "WaterQuality".
    void LoadSettings() override;
    void UnloadSettings() override;
    void Teardown() override;

    const GlWater& GetWater() const { return water; }
    const GlRenderTarget& GetSceneTarget() const { return sceneTarget; }
    const GlRenderTarget& GetEdgesTarget() const { return edgesTarget; }
    const GlRenderTarget& GetBlendWeightsTarget() const { return blendWeightsTarget; }
    Texture* GetAreaTexture() const { return smAAAreaTexture; }
    Texture* GetSearchTexture() const { return smAASearchTexture; }

private:
    void SetupImplementation() override;
    void CreateDeviceObjects(Gl&) override {}
    void DestroyDeviceObjects(Gl&) override {}
    void ResetDeviceObjects(Gl& owner) override;
    void LoseDeviceObjects(Gl& owner) override;
    void OnSettingChanged(SettingBase& setting) override;

    bool HasTargets() const { return sceneTarget.Exists() && edgesTarget.Exists() && blendWeightsTarget.Exists(); }
    // The whole back buffer onto the scene target, unfiltered.
    void CopyBackBufferToScene();
    // Two triangles over the whole of the bound target.
    void DrawFullScreenQuad();
    void RenderDesaturation(float desaturatePercent);
    void RenderAntiAliasing(const Rect* clearRect);
    // Clears the bound back buffer within the rectangle (from the top left), or all of it.
    void ClearBackBuffer(const Rect* clearRect);

    Gl& gl;
    bool isSetup = false;
    bool isRegistered = false;
    bool areSettingsLoaded = false;
    uint32_t fullScreenBuffer = 0;
    uint32_t fullScreenVertexArray = 0;
    GlRenderTarget sceneTarget{"sceneTexture"};
    GlRenderTarget edgesTarget{"smAAEdgesTexture"};
    GlRenderTarget blendWeightsTarget{"smAABlendWeightsTexture"};
    Texture* smAAAreaTexture = nullptr;
    Texture* smAASearchTexture = nullptr;
    GlWater water;
};

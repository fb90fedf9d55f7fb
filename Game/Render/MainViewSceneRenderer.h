// The main view's scene passes as the post-processing and water code call them, for one frame:
// the view and a copy of the frame's parameters.
#pragma once

#include "Core/Render/SceneRenderer.h"
#include "Game/Render/MainViewRenderParams.h"

class MainView;

class MainViewSceneRenderer final : public SceneRenderer
{
public:
    // The view must outlive the renderer.
    MainViewSceneRenderer(MainView& mainView, const MainViewRenderParams& params);

    void RenderScene(ShaderTechnique technique) override;
    void RenderScenePreWater(ShaderTechnique technique, const MeshRenderParams& water) override;
    void RenderScenePostWater(ShaderTechnique technique) override;
    void RenderReflection(ShaderTechnique technique, const MeshRenderParams& water, Camera& camera) override;
    void RenderDepthPosition() override;
    void RenderWater(const MeshRenderParams& water) override;
    MeshRenderParams GetWaterInfo() override;
    float GetDesaturatePercent() override;

private:
    MainView& mainView;
    MainViewRenderParams params;
};

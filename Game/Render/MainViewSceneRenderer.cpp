/*
 * Forwards each pass to the main view, so callers depend only on the scene renderer interface. The
 * three scene passes add the stored frame parameters; the other calls need none.
 */
#include "Game/Render/MainViewSceneRenderer.h"

#include "Core/Render/MeshRenderParams.h"
#include "Game/Render/MainView.h"

// The parameters are copied, so later changes to the caller's structure do not reach the passes.
// The painter inside is still only a pointer and must stay valid while it is used.
MainViewSceneRenderer::MainViewSceneRenderer(MainView& mainView_, const MainViewRenderParams& params_)
    : mainView(mainView_)
    , params(params_)
{
}

void MainViewSceneRenderer::RenderScene(ShaderTechnique technique)
{
    mainView.RenderScenePass(technique, params);
}

void MainViewSceneRenderer::RenderScenePreWater(ShaderTechnique technique, const MeshRenderParams& water)
{
    mainView.RenderScenePreWater(technique, water, params);
}

void MainViewSceneRenderer::RenderScenePostWater(ShaderTechnique technique)
{
    mainView.RenderScenePostWater(technique, params);
}

void MainViewSceneRenderer::RenderReflection(ShaderTechnique technique, const MeshRenderParams& water, Camera& camera)
{
    mainView.RenderReflection(technique, water, camera);
}

void MainViewSceneRenderer::RenderDepthPosition()
{
    mainView.RenderDepthPosition();
}

void MainViewSceneRenderer::RenderWater(const MeshRenderParams& water)
{
    mainView.RenderWater(water);
}

MeshRenderParams MainViewSceneRenderer::GetWaterInfo()
{
    return mainView.GetWaterInfo();
}

float MainViewSceneRenderer::GetDesaturatePercent()
{
    return mainView.GetDesaturatePercent();
}

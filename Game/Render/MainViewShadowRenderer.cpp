/*
 * Passes both shadow passes straight on to the main view it was built with: blockers with the
 * shadow camera, receivers with the view camera.
 */
#include "Game/Render/MainViewShadowRenderer.h"

#include "Game/Render/MainView.h"

MainViewShadowRenderer::MainViewShadowRenderer(MainView& mainView_, const MainViewRenderParams& params_)
    : mainView(mainView_)
    , params(params_)
{
}

void MainViewShadowRenderer::RenderShadowBlockers(Camera& shadowCamera)
{
    mainView.RenderShadowBlockers(shadowCamera);
}

void MainViewShadowRenderer::RenderShadowReceivers(const Camera& viewCamera)
{
    mainView.RenderShadowReceivers(viewCamera);
}

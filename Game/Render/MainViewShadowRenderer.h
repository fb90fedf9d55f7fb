// The main view's shadow passes as the shadow maps call them, for one frame: the view and a copy
// of the frame's parameters.
#pragma once

#include "Core/Render/ShadowRenderer.h"
#include "Game/Render/MainViewRenderParams.h"

class MainView;

class MainViewShadowRenderer final : public ShadowRenderer
{
public:
    // The view must outlive the renderer.
    MainViewShadowRenderer(MainView& mainView, const MainViewRenderParams& params);

    void RenderShadowBlockers(Camera& shadowCamera) override;
    void RenderShadowReceivers(const Camera& viewCamera) override;

private:
    MainView& mainView;
    MainViewRenderParams params;
};

// The main view's outline passes as the stencil outlines call them, for one frame.
#pragma once

#include "Core/Render/OutlineRenderer.h"

class MainView;

class MainViewOutlineRenderer final : public OutlineRenderer
{
public:
    // The view must outlive the renderer.
    explicit MainViewOutlineRenderer(MainView& mainView);

    void RenderOutlineMaskMeshes(Camera& camera) override;
    void RenderOutlineMeshes(Camera& camera) override;

private:
    MainView& mainView;
};

/*
 * Forwards the mask pass and the outline pass to the same drawing of outlined units in the main
 * view, differing only in shader technique.
 */
#include "Game/Render/MainViewOutlineRenderer.h"

#include "Game/Render/MainView.h"

MainViewOutlineRenderer::MainViewOutlineRenderer(MainView& mainView_)
    : mainView(mainView_)
{
}

void MainViewOutlineRenderer::RenderOutlineMaskMeshes(Camera& camera)
{
    mainView.RenderOutlinedUnits(camera, ShaderTechnique::RenderOutlineMask);
}

void MainViewOutlineRenderer::RenderOutlineMeshes(Camera& camera)
{
    mainView.RenderOutlinedUnits(camera, ShaderTechnique::RenderOutline);
}

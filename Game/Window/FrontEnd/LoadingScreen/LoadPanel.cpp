/*
 * Tries the tip pick when the panel becomes visible and carries a failed try over to drawing
 * through isTipPending. OnRender repeats the pick before painting, so the children drawn by the
 * base call already have the tip.
 */
#include "Game/Window/FrontEnd/LoadingScreen/LoadPanel.h"

#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Debug/Debug.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

LoadPanel::LoadPanel()
    : ScreenPanel(kWindowName, def)
{
    AddChild(tipsPanel);
    SetVisible(false);
}

LoadPanel::~LoadPanel()
{
    RemoveChild(tipsPanel);
}

void LoadPanel::OnRender(const WindowRenderContext& context)
{
    if (!ASSERT(context.painter != NULL) || !ASSERT_AS(context.painter->IsStarted(), "isStarted"))
        return;
    // The fill takes the root's area, found by climbing to the window without a parent, not this
    // panel's own.
    const Window* root = this;
    while (root->Parent() != nullptr)
        root = root->Parent();
    if (isTipPending)
        isTipPending = !PickTip();
    context.painter->PaintRect(PaintRect(root->Area(), def.clearColor));
    ++clearFillCount;
    if (worldClient == nullptr || !worldClient->IsGameStarted())
        ++clearFillBeforeGameCount;
    ScreenPanel::OnRender(context);
}

void LoadPanel::OnVisibleChanged()
{
    ScreenPanel::OnVisibleChanged();
    if (!IsVisible())
        return;
    // Settled before the render call below, since OnRender reads the flag when that frame is
    // drawn.
    isTipPending = !PickTip();
    if (g_renderDevice != nullptr)
        g_renderDevice->Render(false);
}

bool LoadPanel::PickTip()
{
    const bool isPreview =
        g_debug != nullptr && g_debug->GetPreviewSelection().Get() == DebugPreviewSelection::kLoadingScreen;
    const World* world = worldClient != nullptr ? worldClient->GetWorld() : nullptr;
    const WorldScript* script = world != nullptr ? world->GetScript() : nullptr;
    // Outside the preview, a world without a script defers the pick. With no world the pick runs
    // with a null script, finds no eligible type and is not retried.
    if (!isPreview && world != nullptr && script == nullptr)
        return false;
    tipsPanel.PickRandomTipType(script, isPreview);
    tipsPanel.PickRandomTip();
    return true;
}

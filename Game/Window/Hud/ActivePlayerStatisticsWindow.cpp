/*
 * Builds the four statistic windows as members, hooks them in as children and draws the overlays
 * above them. Their position in the array is their kind, which StatisticWindow relies on.
 */
#include "Game/Window/Hud/ActivePlayerStatisticsWindow.h"

#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"

// The array and def refer to the four windows, so they must stay declared after them in the class.
ActivePlayerStatisticsWindow::ActivePlayerStatisticsWindow()
    : ScreenPanel(kWindowName, def)
    , killWindow(*this, 0)
    , deathWindow(*this, 1)
    , assistWindow(*this, 2)
    , minionKillsWindow(*this, 3)
    , windows{&killWindow, &deathWindow, &assistWindow, &minionKillsWindow}
    , def(killWindow.GetDef(), deathWindow.GetDef(), assistWindow.GetDef(), minionKillsWindow.GetDef())
{
    trapsMouseInput = false;
    ignoresMouse = true;
    for (ActivePlayerStatisticWindow* window : windows)
        AddChild(*window);
}

ActivePlayerStatisticsWindow::~ActivePlayerStatisticsWindow()
{
    // Unhooks the member windows before they are destroyed, ahead of the base.
    RemoveAllChildren();
}

ActivePlayerStatisticWindow& ActivePlayerStatisticsWindow::StatisticWindow(int32_t kind)
{
    if (!ASSERT_AS(kind >= 0 && kind < ActivePlayerStatisticWindow::kKindCount, "IsIndexValid(i)"))
        return killWindow;
    return *windows[kind];
}

void ActivePlayerStatisticsWindow::OnRenderAfterChildren(const WindowRenderContext& context)
{
    RenderBrush(context, def.glassOverlay.GetBrush());
    RenderBrush(context, def.frameOverlay.GetBrush());
}

// The small panel of the hero status window that shows four match statistics of the active player
// ("ActivePlayerStatisticsWindow"): hero kills, deaths, assists and minion kills, each a statistic
// window, under a glass and then a frame overlay over the whole panel. It never takes the mouse;
// its statistic windows show their cards. The owner is the HUD, handed on by the window that makes
// this one; without it no number shows.
#pragma once

#include "Game/Window/Hud/ActivePlayerStatisticWindow.h"
#include "Game/Window/Hud/ActivePlayerStatisticsWindowDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Hud;

class ActivePlayerStatisticsWindow : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "ActivePlayerStatisticsWindow";

    ActivePlayerStatisticsWindow();
    ~ActivePlayerStatisticsWindow() override;
    ActivePlayerStatisticsWindow(const ActivePlayerStatisticsWindow&) = delete;
    ActivePlayerStatisticsWindow& operator=(const ActivePlayerStatisticsWindow&) = delete;

    // Not owned; may be null.
    void SetOwner(Hud* hud) { owner = hud; }
    Hud* GetOwner() const { return owner; }

    ActivePlayerStatisticsWindowDef& GetDef() { return def; }
    // kind: 0 .. 3; another is reported and gives the kills window.
    ActivePlayerStatisticWindow& StatisticWindow(int32_t kind);

    // The glass, then the frame, over the whole window after the statistic windows drew.
    void OnRenderAfterChildren(const WindowRenderContext& context) override;

private:
    Hud* owner = nullptr;
    ActivePlayerStatisticWindow killWindow;
    ActivePlayerStatisticWindow deathWindow;
    ActivePlayerStatisticWindow assistWindow;
    ActivePlayerStatisticWindow minionKillsWindow;
    ActivePlayerStatisticWindow* windows[ActivePlayerStatisticWindow::kKindCount];
    ActivePlayerStatisticsWindowDef def;
};

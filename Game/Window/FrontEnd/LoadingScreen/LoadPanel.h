// The loading screen ("LoadPanel"): while a world loads it covers the whole screen with its clear
// colour and shows one tip (TipsPanel) picked for the match loading. It starts hidden; each time it
// becomes visible it picks the tip type and the tip and has the render device draw one frame at
// once, so the screen shows before the blocking load. A world that has just begun to load has no
// game-mode script yet: its tip is then picked at the first frame drawn once the script exists. The
// team panels join it with the players of each side. Main thread only.
#pragma once

#include "Game/Window/FrontEnd/LoadingScreen/LoadPanelDef.h"
#include "Game/Window/FrontEnd/LoadingScreen/TipsPanel.h"
#include "Game/Window/Screen/ScreenPanel.h"

class WorldClient;

class LoadPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "LoadPanel";

    LoadPanel();
    ~LoadPanel() override;
    LoadPanel(const LoadPanel&) = delete;
    LoadPanel& operator=(const LoadPanel&) = delete;

    // The client world whose match loads, not owned; null for none.
    void SetWorldClient(WorldClient* client) { worldClient = client; }

    LoadPanelDef& GetLoadDef() { return def; }
    TipsPanel& GetTipsPanel() { return tipsPanel; }
    // Frames the loading screen drew its clear fill in, and of those the ones before the client
    // world's game started.
    int32_t GetClearFillCount() const { return clearFillCount; }
    int32_t GetClearFillBeforeGameCount() const { return clearFillBeforeGameCount; }

    // The clear colour over the root window's whole area as one rectangle, then the underlay.
    void OnRender(const WindowRenderContext& context) override;
    void OnVisibleChanged() override;

private:
    // The tip type and tip picked for the loading match; false while its script is not made yet.
    bool PickTip();

    WorldClient* worldClient = nullptr;
    bool isTipPending = false;
    TipsPanel tipsPanel;
    LoadPanelDef def{tipsPanel.GetTipsDef()};
    int32_t clearFillCount = 0;
    int32_t clearFillBeforeGameCount = 0;
};

// A dialog's timer bar ("TimerBarPanel"): over the panel, a composite bar filling its area, filled
// to the share of time its owning dialog reports, at the window's layout scale.
#pragma once

#include "Game/Window/FrontEnd/TimerBarPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class TimerBarFraction;

class TimerBarPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "TimerBarPanel";

    // owner: not owned, outlives the panel.
    explicit TimerBarPanel(const TimerBarFraction& owner);
    ~TimerBarPanel() override;
    TimerBarPanel(const TimerBarPanel&) = delete;
    TimerBarPanel& operator=(const TimerBarPanel&) = delete;

    void OnRender(const WindowRenderContext& context) override;

    TimerBarPanelDef& GetDef() { return def; }
    // The fraction the bar was last drawn at with its underlay brush found; -1 before.
    float GetDrawnFraction() const { return drawnFraction; }

private:
    const TimerBarFraction& owner;
    TimerBarPanelDef def;
    float drawnFraction = -1.0f;
};

// The surrender vote window's state of the vote ("VoteStatePanel"): the countdown bar of the time
// left to vote over the member slots, each placed and drawn by the window's answered state as it
// was last laid out.
#pragma once

#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindowSlotsPanel.h"
#include "Game/Window/Hud/SurrenderVoteWindow/VoteStatePanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class SurrenderVoteWindow;

class VoteStatePanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "VoteStatePanel";

    // owner: outlives the panel.
    explicit VoteStatePanel(const SurrenderVoteWindow& owner);
    ~VoteStatePanel() override;

    // The answered layout once the window was laid out answered, the unanswered one otherwise.
    void OnParentAreaChanged() override;
    void OnRender(const WindowRenderContext& context) override;

    // The countdown bar's rectangle on the screen.
    Rect CountdownBarArea() const;

    SurrenderVoteWindowSlotsPanel& GetSlotsPanel() { return slotsPanel; }
    const SurrenderVoteWindowSlotsPanel& GetSlotsPanel() const { return slotsPanel; }
    VoteStatePanelDef& GetStateDef() { return def; }
    // The times the countdown bar drew.
    int32_t DrawnCountdownCount() const { return drawnCountdownCount; }

private:
    const SurrenderVoteWindow& owner;
    SurrenderVoteWindowSlotsPanel slotsPanel;
    VoteStatePanelDef def;
    int32_t drawnCountdownCount = 0;
};

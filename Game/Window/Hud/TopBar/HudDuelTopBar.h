// The duel's top bar: both teams with two members each, without team scores, and the duel window's
// kill limits between them (read under "duelWindow" after the team keys).
#pragma once

#include "Game/Window/Hud/DuelWindow/DuelWindow.h"
#include "Game/Window/Hud/TopBar/HudTopBarTeamPanel.h"

#include <cstdint>

class UiTipHighlightAreaQuery;

class HudDuelTopBar : public HudTopBarTeamPanel
{
public:
    static constexpr const char* kWindowName = "HudDuelTopBar";
    static constexpr const char* kSetName = "Hud-DuelTopBar";
    static constexpr int32_t kTeamMemberCount = 2;
    static constexpr bool kHasTeamScoreLabels = false;

    // owner outlives the bar.
    explicit HudDuelTopBar(const Hud* owner);
    ~HudDuelTopBar() override;
    HudDuelTopBar(const HudDuelTopBar&) = delete;
    HudDuelTopBar& operator=(const HudDuelTopBar&) = delete;

    int32_t MaxTeamMemberCount() const override { return kTeamMemberCount; }

    // The duel window's answer to a tip.
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query);
    // The textures of the frame and the team windows, and the duel window's.
    void LoadModeTextures();

    DuelWindow& GetDuelWindow() { return duelWindow; }

private:
    DuelWindow duelWindow;
};

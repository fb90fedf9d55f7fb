// The skirmish's top bar: both teams with five members each and their team scores, and the quest
// window between them (read under "questWindow" after the team keys).
#pragma once

#include "Game/Window/Hud/QuestWindow/QuestWindow.h"
#include "Game/Window/Hud/TopBar/HudTopBarTeamPanel.h"

#include <cstdint>

class UiTipHighlightAreaQuery;

class HudSkirmishTopBar : public HudTopBarTeamPanel
{
public:
    static constexpr const char* kWindowName = "HudSkirmishTopBar";
    static constexpr const char* kSetName = "Hud-SkirmishTopBar";
    static constexpr int32_t kTeamMemberCount = 5;
    static constexpr bool kHasTeamScoreLabels = true;

    // owner outlives the bar.
    explicit HudSkirmishTopBar(const Hud* owner);
    ~HudSkirmishTopBar() override;
    HudSkirmishTopBar(const HudSkirmishTopBar&) = delete;
    HudSkirmishTopBar& operator=(const HudSkirmishTopBar&) = delete;

    // The quest window watches the quest starts only between these two.
    void StartWatching() override;
    void StopWatching() override;
    int32_t MaxTeamMemberCount() const override { return kTeamMemberCount; }

    // The quest window's answer to a tip, while the bar shows.
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query);
    // The textures of the frame, the team windows and the quest window.
    void LoadModeTextures();

    QuestWindow& GetQuestWindow() { return questWindow; }

private:
    QuestWindow questWindow;
};

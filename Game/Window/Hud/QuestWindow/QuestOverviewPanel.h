// The quest window's view of the running quest ("QuestOverviewPanel"): its title, its objective
// status as the quest's behaviour draws it, and its reward, each with a card. Read-only; main
// thread only.
#pragma once

#include "Game/Window/Hud/QuestWindow/QuestOverviewPanelDef.h"
#include "Game/Window/Hud/QuestWindow/QuestRewardPanel.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusPanel.h"
#include "Game/Window/Hud/QuestWindow/QuestTitlePanel.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Hud;
class UiTipHighlightAreaQuery;

class QuestOverviewPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "QuestOverviewPanel";

    // hud: the HUD whose client is shown, outlives the panel.
    explicit QuestOverviewPanel(const Hud* hud);
    ~QuestOverviewPanel() override;
    QuestOverviewPanel(const QuestOverviewPanel&) = delete;
    QuestOverviewPanel& operator=(const QuestOverviewPanel&) = delete;

    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const;
    void LoadBrushTextures() const;

    QuestTitlePanel& GetTitlePanel() { return titlePanel; }
    const QuestTitlePanel& GetTitlePanel() const { return titlePanel; }
    QuestStatusPanel& GetStatusPanel() { return statusPanel; }
    QuestRewardPanel& GetRewardPanel() { return rewardPanel; }

private:
    QuestTitlePanel titlePanel;
    QuestStatusPanel statusPanel;
    QuestRewardPanel rewardPanel;
    QuestOverviewPanelDef def{*this};
};

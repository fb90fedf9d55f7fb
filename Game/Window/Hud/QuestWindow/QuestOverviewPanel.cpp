/*
 * Ties the title, status and reward panels into one window, handing each the same HUD and
 * attaching them as children. The remaining methods pass requests on to these three: a tip gets
 * the area of the child it names, and texture loading reaches into their definitions.
 */
#include "Game/Window/Hud/QuestWindow/QuestOverviewPanel.h"

#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"

QuestOverviewPanel::QuestOverviewPanel(const Hud* hud)
    : ScreenPanel(kWindowName, def)
    , titlePanel(hud)
    , statusPanel(hud)
    , rewardPanel(hud)
{
    AddChild(titlePanel);
    AddChild(statusPanel);
    AddChild(rewardPanel);
}

QuestOverviewPanel::~QuestOverviewPanel()
{
    // The children are members, so they are destroyed before the base class. Detaching them here,
    // while they still exist, keeps the base from being left with destroyed windows.
    RemoveAllChildren();
}

void QuestOverviewPanel::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const
{
    if (query.Tip() == UiTipType::HudSiegeActiveQuestTitle)
        query.SetHighlightArea(titlePanel.Area(), &titlePanel);
    else if (query.Tip() == UiTipType::HudSiegeActiveQuestRewardIcon)
        query.SetHighlightArea(rewardPanel.Area(), &rewardPanel);
    else if (query.Tip() == UiTipType::HudSiegeActiveQuestState)
        query.SetHighlightArea(statusPanel.Area(), &statusPanel);
}

void QuestOverviewPanel::LoadBrushTextures() const
{
    GetDef().underlay.LoadBrushTextures();
    titlePanel.GetDef().underlay.LoadBrushTextures();
    rewardPanel.GetDef().underlay.LoadBrushTextures();
    // Pip looks are not loaded here because they live in each quest kind's own data, not in the
    // common definition.
    const QuestStatusPanelCommonDef& common = statusPanel.GetStatusDef().commonDef;
    for (int32_t type = 0; type < kQuestObjectiveTypeCount; ++type)
    {
        common.icon.underlays[type].LoadBrushTextures();
        common.icon.overlays[type].LoadBrushTextures();
    }
    common.oneIconOneBar.barRenderData.LoadBrushTextures();
    common.oneIconTwoBars.primaryBarRenderData.LoadBrushTextures();
    common.oneIconTwoBars.secondaryBarRenderData.LoadBrushTextures();
}

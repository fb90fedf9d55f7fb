/*
 * Extends the team panel by the quest window, which joins its definition and tree and is the part
 * that needs watching started and stopped.
 */
#include "Game/Window/Hud/TopBar/HudSkirmishTopBar.h"

HudSkirmishTopBar::HudSkirmishTopBar(const Hud* owner_)
    : HudTopBarTeamPanel(kWindowName, owner_)
    , questWindow(owner_)
{
    GetTopBarDef().SetOwnChild("questWindow", questWindow.GetQuestWindowDef());
    AddChild(questWindow);
}

HudSkirmishTopBar::~HudSkirmishTopBar()
{
    // The quest window is a field of this class and is gone before the base's destructor runs.
    RemoveChild(questWindow);
}

void HudSkirmishTopBar::StartWatching()
{
    HudTopBarTeamPanel::StartWatching();
    questWindow.StartWatching();
}

void HudSkirmishTopBar::StopWatching()
{
    // Stops in the reverse order of the start: the quest window first, then the base.
    questWindow.StopWatching();
    HudTopBarTeamPanel::StopWatching();
}

void HudSkirmishTopBar::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query)
{
    // Another mode's match shows no quest window for a tip to point at.
    if (IsVisible())
        questWindow.FillUiTipHighlightArea(query);
}

void HudSkirmishTopBar::LoadModeTextures()
{
    LoadBrushTextures();
    questWindow.LoadBrushTextures();
}

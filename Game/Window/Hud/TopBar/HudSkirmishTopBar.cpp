#include "Game/Window/Hud/TopBar/HudSkirmishTopBar.h"

HudSkirmishTopBar::HudSkirmishTopBar(const Hud* owner_)
    : HudTopBarTeamPanel(kWindowName, owner_)
{
    // QUEST WINDOW PLACE: the quest window is named here as the bar's own child ("questWindow")
    // and added as a child.
}

HudSkirmishTopBar::~HudSkirmishTopBar() = default;

void HudSkirmishTopBar::StartWatching()
{
    HudTopBarTeamPanel::StartWatching();
}

void HudSkirmishTopBar::StopWatching()
{
    HudTopBarTeamPanel::StopWatching();
}

void HudSkirmishTopBar::FillUiTipHighlightArea(UiTipHighlightAreaQuery&)
{
}

void HudSkirmishTopBar::LoadModeTextures()
{
    LoadBrushTextures();
}

/*
 * Links the try-hero panel into the bar twice, as a keyed part of its definition and as a child
 * window.
 */
#include "Game/Window/Hud/TopBar/HudTryHeroTopBar.h"

HudTryHeroTopBar::HudTryHeroTopBar(const Hud* owner_)
    : HudTopBarTeamPanel(kWindowName, owner_)
    , tryHeroPanel(owner_)
{
    GetTopBarDef().SetOwnChild("tryHeroPanel", tryHeroPanel.GetPanelDef());
    AddChild(tryHeroPanel);
}

HudTryHeroTopBar::~HudTryHeroTopBar()
{
    // The member panel is destroyed before the base class part, so it is unlinked while both still
    // exist.
    RemoveChild(tryHeroPanel);
}

void HudTryHeroTopBar::LoadModeTextures()
{
    LoadBrushTextures();
    tryHeroPanel.GetDef().underlay.LoadBrushTextures();
    for (ScreenButton* button : {&tryHeroPanel.GetGainHeroLevelButton(), &tryHeroPanel.GetResetHeroButton(),
                                 &tryHeroPanel.GetToggleDayNightStateButton()})
        button->GetDef().icon.LoadBrushTextures();
}

/*
 * Extends the team panel by the duel window, which joins both the panel's definition and its tree,
 * and gets the tips and texture loads passed on.
 */
#include "Game/Window/Hud/TopBar/HudDuelTopBar.h"

HudDuelTopBar::HudDuelTopBar(const Hud* owner_)
    : HudTopBarTeamPanel(kWindowName, owner_)
    , duelWindow(owner_)
{
    GetTopBarDef().SetOwnChild("duelWindow", duelWindow.GetDef());
    AddChild(duelWindow);
}

HudDuelTopBar::~HudDuelTopBar()
{
    // The duel window is destroyed before the base's destructor runs, so it leaves here.
    RemoveChild(duelWindow);
}

void HudDuelTopBar::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query)
{
    duelWindow.FillUiTipHighlightArea(query);
}

void HudDuelTopBar::LoadModeTextures()
{
    LoadBrushTextures();
    duelWindow.LoadBrushTextures();
}

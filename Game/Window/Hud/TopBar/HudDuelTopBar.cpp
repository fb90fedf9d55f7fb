#include "Game/Window/Hud/TopBar/HudDuelTopBar.h"

HudDuelTopBar::HudDuelTopBar(const Hud* owner_)
    : HudTopBarTeamPanel(kWindowName, owner_)
{
}

HudDuelTopBar::~HudDuelTopBar() = default;

void HudDuelTopBar::FillUiTipHighlightArea(UiTipHighlightAreaQuery&)
{
}

void HudDuelTopBar::LoadModeTextures()
{
    LoadBrushTextures();
}

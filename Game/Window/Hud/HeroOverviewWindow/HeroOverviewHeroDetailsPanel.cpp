/*
 * Groups three child panels and answers for the player and the shared look by asking the window
 * each time, so it holds no copy that could go stale.
 */
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewHeroDetailsPanel.h"

#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewWindow.h"

HeroOverviewHeroDetailsPanel::HeroOverviewHeroDetailsPanel(const Hud* hud, HeroOverviewWindow& window_)
    : ScreenPanel(kWindowName, def)
    , window(window_)
    , identityPanel(hud, *this)
    , attributeSummaryPanel(hud, *this)
    , itemSummaryPanel(hud, *this)
{
    AddChild(identityPanel);
    AddChild(attributeSummaryPanel);
    AddChild(itemSummaryPanel);
}

HeroOverviewHeroDetailsPanel::~HeroOverviewHeroDetailsPanel()
{
    // The children are members and die right after this body, before the base does, so they are
    // detached first.
    RemoveAllChildren();
}

Entity* HeroOverviewHeroDetailsPanel::Player() const
{
    return window.DetailsPanelPlayer(*this);
}

HeroOverviewHeroDetailsPanelSharedDef& HeroOverviewHeroDetailsPanel::SharedDef() const
{
    return window.GetWindowDef().heroDetailsPanelSharedDef;
}

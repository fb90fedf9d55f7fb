// Who a details panel shows ("HeroOverviewIdentityPanel"): the hero's portrait, the hero's name,
// the player's name in its team's colour and the last detected level. Only its underlay without a
// player or a hero.
#pragma once

#include "Game/Window/Screen/ScreenPanel.h"

class Hud;
class HeroOverviewHeroDetailsPanel;

class HeroOverviewIdentityPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "HeroOverviewIdentityPanel";

    HeroOverviewIdentityPanel(const Hud* hud, HeroOverviewHeroDetailsPanel& detailsPanel);
    ~HeroOverviewIdentityPanel() override;
    HeroOverviewIdentityPanel(const HeroOverviewIdentityPanel&) = delete;
    HeroOverviewIdentityPanel& operator=(const HeroOverviewIdentityPanel&) = delete;

    void OnRender(const WindowRenderContext& context) override;

    // The level as last drawn; empty while no hero shows.
    const char* LevelText() const { return levelText; }

private:
    const Hud* hud;
    HeroOverviewHeroDetailsPanel& detailsPanel;
    char levelText[16] = {};
};

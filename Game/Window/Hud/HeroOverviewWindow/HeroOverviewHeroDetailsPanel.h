// One side of the hero overview ("HeroOverviewHeroDetailsPanel"): the identity, the attribute rows
// and the items of the player the window shows on that side, from what the local side last saw of
// that player's hero.
#pragma once

#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewAttributeSummaryPanel.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewHeroDetailsPanelDef.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewIdentityPanel.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewItemSummaryPanel.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Entity;
class Hud;
class HeroOverviewHeroDetailsPanelSharedDef;
class HeroOverviewWindow;

class HeroOverviewHeroDetailsPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "HeroOverviewHeroDetailsPanel";

    HeroOverviewHeroDetailsPanel(const Hud* hud, HeroOverviewWindow& window);
    ~HeroOverviewHeroDetailsPanel() override;
    HeroOverviewHeroDetailsPanel(const HeroOverviewHeroDetailsPanel&) = delete;
    HeroOverviewHeroDetailsPanel& operator=(const HeroOverviewHeroDetailsPanel&) = delete;

    // The player the window shows here; null for none.
    Entity* Player() const;
    HeroOverviewWindow& OverviewWindow() const { return window; }
    HeroOverviewHeroDetailsPanelSharedDef& SharedDef() const;

    HeroOverviewIdentityPanel& GetIdentityPanel() { return identityPanel; }
    HeroOverviewAttributeSummaryPanel& GetAttributeSummaryPanel() { return attributeSummaryPanel; }
    HeroOverviewItemSummaryPanel& GetItemSummaryPanel() { return itemSummaryPanel; }
    HeroOverviewHeroDetailsPanelDef& GetDef() { return def; }

private:
    HeroOverviewWindow& window;
    HeroOverviewIdentityPanel identityPanel;
    HeroOverviewAttributeSummaryPanel attributeSummaryPanel;
    HeroOverviewItemSummaryPanel itemSummaryPanel;
    HeroOverviewHeroDetailsPanelDef def{identityPanel.GetDef(), attributeSummaryPanel.GetDef(),
                                        itemSummaryPanel.GetDef()};
};

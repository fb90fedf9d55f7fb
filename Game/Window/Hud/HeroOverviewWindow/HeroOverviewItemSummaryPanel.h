// A details panel's items ("HeroOverviewItemSummaryPanel"): the last detected inventory but its
// consumable slots, and the two glyphs with their level overlays, each slot's card anchored at it.
#pragma once

#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Entity;
class Hud;
class HeroOverviewHeroDetailsPanel;
class HeroOverviewItemSummaryPanelSharedDef;

class HeroOverviewItemSummaryPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "HeroOverviewItemSummaryPanel";

    HeroOverviewItemSummaryPanel(const Hud* hud, HeroOverviewHeroDetailsPanel& detailsPanel);
    ~HeroOverviewItemSummaryPanel() override;
    HeroOverviewItemSummaryPanel(const HeroOverviewItemSummaryPanel&) = delete;
    HeroOverviewItemSummaryPanel& operator=(const HeroOverviewItemSummaryPanel&) = delete;

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    // The inventory slots drawn: 8 less the user-interface constants' consumable slots.
    static int32_t DrawnInventorySlotCount();

private:
    HeroOverviewItemSummaryPanelSharedDef& SharedDef() const;

    const Hud* hud;
    HeroOverviewHeroDetailsPanel& detailsPanel;
};

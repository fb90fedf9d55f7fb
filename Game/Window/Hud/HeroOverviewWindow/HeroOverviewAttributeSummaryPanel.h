// A details panel's sixteen attribute rows ("HeroOverviewAttributeSummaryPanel"), in index order.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroAttributePanel.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewAttributeSummaryPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Hud;
class HeroOverviewHeroDetailsPanel;

class HeroOverviewAttributeSummaryPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "HeroOverviewAttributeSummaryPanel";
    static constexpr int32_t kRowCount = HeroOverviewAttributeSummaryPanelDef::kRowCount;

    HeroOverviewAttributeSummaryPanel(const Hud* hud, HeroOverviewHeroDetailsPanel& detailsPanel);
    ~HeroOverviewAttributeSummaryPanel() override;
    HeroOverviewAttributeSummaryPanel(const HeroOverviewAttributeSummaryPanel&) = delete;
    HeroOverviewAttributeSummaryPanel& operator=(const HeroOverviewAttributeSummaryPanel&) = delete;

    // Once the definitions are read: row i shows entry i of the shared attribute list; a row
    // beyond the list is reported and left without an attribute.
    void AssignAttributes();

    HeroOverviewHeroDetailsPanel& DetailsPanel() const { return detailsPanel; }
    HeroAttributePanel& Row(int32_t index) { return rows[index]; }
    HeroOverviewAttributeSummaryPanelDef& GetDef() { return def; }

private:
    const Hud* hud;
    HeroOverviewHeroDetailsPanel& detailsPanel;
    FixedArray<HeroAttributePanel, kRowCount> rows;
    HeroOverviewAttributeSummaryPanelDef def;
};

/*
 * Holds the attribute rows as members, exposes their definitions through its own, and later gives
 * each row its attribute from the details panel's shared list. Construction only links the rows,
 * and they show no attribute until AssignAttributes has run.
 */
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewAttributeSummaryPanel.h"

#include "Core/Utility/Output.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewHeroDetailsPanel.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewHeroDetailsPanelSharedDef.h"

namespace
{
// The pointers lead into the rows themselves, so reading the panel's definition fills each row's
// own; the rows must therefore be built before def.
FixedArray<HeroAttributePanelDef*, HeroOverviewAttributeSummaryPanel::kRowCount> AttributeRowDefs(
    FixedArray<HeroAttributePanel, HeroOverviewAttributeSummaryPanel::kRowCount>& rows)
{
    FixedArray<HeroAttributePanelDef*, HeroOverviewAttributeSummaryPanel::kRowCount> defs;
    for (int32_t i = 0; i < HeroOverviewAttributeSummaryPanel::kRowCount; ++i)
        defs[i] = &rows[i].GetDef();
    return defs;
}
} // namespace

HeroOverviewAttributeSummaryPanel::HeroOverviewAttributeSummaryPanel(const Hud* hud_,
                                                                     HeroOverviewHeroDetailsPanel& detailsPanel_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
    , detailsPanel(detailsPanel_)
    , def(AttributeRowDefs(rows))
{
    trapsMouseInput = false;
    for (int32_t i = 0; i < kRowCount; ++i)
        AddChild(rows[i]);
}

HeroOverviewAttributeSummaryPanel::~HeroOverviewAttributeSummaryPanel()
{
    // Detaches the rows before they are destroyed as members.
    RemoveAllChildren();
}

void HeroOverviewAttributeSummaryPanel::AssignAttributes()
{
    const FixedVector<UnitAttributeType, HeroOverviewAttributeSummaryPanelSharedDef::kAttributeCount>& attributes =
        detailsPanel.SharedDef().attributeSummaryPanelSharedDef.attributes;
    for (int32_t i = 0; i < kRowCount; ++i)
    {
        // With a list of 14 entries, rows 0 to 13 take theirs, while rows 14 and 15 are reported
        // here and get Invalid.
        const bool isListed = ASSERT_AS(attributes.IsIndexValid(i), "IsIndexValid(i)");
        rows[i].Assign(this, hud, isListed ? attributes[i] : UnitAttributeType::Invalid);
    }
}

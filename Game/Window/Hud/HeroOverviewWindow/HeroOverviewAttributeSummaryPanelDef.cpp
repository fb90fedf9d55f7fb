/*
 * Loads and saves the panel's keys and its rows through pointers, so a read lands directly in the
 * row definitions handed to the constructor.
 */
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewAttributeSummaryPanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroAttributePanelDef.h"

HeroOverviewAttributeSummaryPanelDef::HeroOverviewAttributeSummaryPanelDef(
    const FixedArray<HeroAttributePanelDef*, kRowCount>& rows_)
    : rows(rows_)
{
}

void HeroOverviewAttributeSummaryPanelDef::Read(Archive& archive)
{
    FieldReader reader{archive};
    VisitPanelKeys(reader);
    // The panel's keys are already read by now, so a wrong count discards none of them.
    if (!ReadRequiredCount(archive, "attributePanelCount", kRowCount))
        return;
    for (int32_t i = 0; i < kRowCount; ++i)
        archive.ReadObject("attributePanel", *rows[i]);
}

void HeroOverviewAttributeSummaryPanelDef::Write(Archive& archive)
{
    FieldWriter writer{archive};
    VisitPanelKeys(writer);
    // The count goes before the rows because Read checks it before it touches one.
    archive.WriteInt("attributePanelCount", kRowCount);
    for (int32_t i = 0; i < kRowCount; ++i)
        archive.WriteObject("attributePanel", *rows[i]);
}

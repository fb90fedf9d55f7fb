/*
 * Reads and writes with two separate methods that must keep the same order, because the stat
 * panels share one key and are told apart only by their position after the count.
 */
#include "Game/Window/Hud/HeroBottomBar/HeroQuickOverviewPanelDef.h"

#include "Game/Window/Hud/HeroBottomBar/StatPanelDef.h"

HeroQuickOverviewPanelDef::HeroQuickOverviewPanelDef(const FixedArray<StatPanelDef*, kStatPanelCount>& statPanels_)
    : statPanels(statPanels_)
{
}

void HeroQuickOverviewPanelDef::Read(Archive& archive)
{
    FieldReader reader{archive};
    VisitButtonKeys(reader);
    archive.ReadObject("sharedDef", sharedDef);
    // A wrong count stops before the first stat panel is read; the button's keys and sharedDef
    // have already been read by then.
    if (!ReadRequiredCount(archive, "statPanelCount", kStatPanelCount))
        return;
    for (int32_t i = 0; i < kStatPanelCount; ++i)
        archive.ReadObject("statPanel", *statPanels[i]);
}

void HeroQuickOverviewPanelDef::Write(Archive& archive)
{
    FieldWriter writer{archive};
    VisitButtonKeys(writer);
    archive.WriteObject("sharedDef", sharedDef);
    archive.WriteInt("statPanelCount", kStatPanelCount);
    for (int32_t i = 0; i < kStatPanelCount; ++i)
        archive.WriteObject("statPanel", *statPanels[i]);
}

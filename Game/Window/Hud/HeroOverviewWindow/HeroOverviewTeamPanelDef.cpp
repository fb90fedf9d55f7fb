/*
 * Reads and writes the label's keys and the buttons' definitions in one order, with the button
 * pointers leading straight into the buttons' own definitions.
 */
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewTeamPanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

HeroOverviewTeamPanelDef::HeroOverviewTeamPanelDef(const FixedArray<ScreenButtonDef*, kMemberCount>& buttons_)
    : buttons(buttons_)
{
}

void HeroOverviewTeamPanelDef::Read(Archive& archive)
{
    FieldReader reader{archive};
    VisitPanelKeys(reader);
    reader.Object("teamLabelLayout", teamLabelLayout);
    reader.Field("teamLabelUnderlay", teamLabelUnderlay);
    // The label is read before this check, so it keeps its new values even when a wrong count ends
    // the read.
    if (!ReadRequiredCount(archive, "teamMemberButtonCount", kMemberCount))
        return;
    for (int32_t i = 0; i < kMemberCount; ++i)
        archive.ReadObject("teamMemberButton", *buttons[i]);
}

void HeroOverviewTeamPanelDef::Write(Archive& archive)
{
    FieldWriter writer{archive};
    VisitPanelKeys(writer);
    writer.Object("teamLabelLayout", teamLabelLayout);
    writer.Field("teamLabelUnderlay", teamLabelUnderlay);
    // Written ahead of the buttons, where Read expects to find it.
    archive.WriteInt("teamMemberButtonCount", kMemberCount);
    for (int32_t i = 0; i < kMemberCount; ++i)
        archive.WriteObject("teamMemberButton", *buttons[i]);
}

/*
 * Stores the window's definition in a fixed order, with Write mirroring Read: panel keys, shared
 * look, count, then the score panels.
 */
#include "Game/Window/Hud/DuelWindow/DuelWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DuelWindowDef::DuelWindowDef(const ScorePanelDefs& scorePanels_)
    : scorePanels(scorePanels_)
{
}

void DuelWindowDef::Read(Archive& archive)
{
    FieldReader reader{archive};
    VisitPanelKeys(reader);
    archive.ReadObject("scorePanelSharedDef", scorePanelSharedDef);
    // The count is settled before any item is read, because the loop takes exactly three.
    if (!ReadRequiredCount(archive, "scorePanelCount", kScorePanelCount))
        return;
    for (int32_t i = 0; i < kScorePanelCount; ++i)
        archive.ReadObject("scorePanel", *scorePanels[i]);
}

void DuelWindowDef::Write(Archive& archive)
{
    FieldWriter writer{archive};
    VisitPanelKeys(writer);
    archive.WriteObject("scorePanelSharedDef", scorePanelSharedDef);
    archive.WriteInt("scorePanelCount", kScorePanelCount);
    // The items share one key, so only their order ties each to its panel.
    for (int32_t i = 0; i < kScorePanelCount; ++i)
        archive.WriteObject("scorePanel", *scorePanels[i]);
}

/*
 * Reads and writes the sequence panel's keys, then the slots' definitions in slot order. The head
 * is shared by both directions; the slots are handled separately because their count has to be
 * checked first.
 */
#include "Game/Window/Hud/QuestWindow/QuestSequencePanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/QuestWindow/QuestSequencePanel.h"

QuestSequencePanelDef::QuestSequencePanelDef(QuestSequencePanel& panel_)
    : panel(panel_)
{
}

template <typename Io>
void QuestSequencePanelDef::VisitHead(Io& io)
{
    VisitPanelKeys(io);
    io.Int("currentQuestPanelIndex", currentQuestPanelIndex);
    io.Object("sharedDef", panel.GetSlotDef());
    io.Object("iconPanel", panel.GetIconPanel().GetDef());
}

void QuestSequencePanelDef::Read(Archive& archive)
{
    FieldReader reader{archive};
    VisitHead(reader);
    // On a wrong count no slot is read and the slots' definitions stay as they were, though the
    // head has already been applied.
    if (!ReadRequiredCount(archive, "questPanelCount", QuestSequencePanel::kSlotCount))
        return;
    for (int32_t i = 0; i < QuestSequencePanel::kSlotCount; ++i)
        archive.ReadObject("questPanel", panel.GetSlot(i).GetDef());
}

void QuestSequencePanelDef::Write(Archive& archive)
{
    FieldWriter writer{archive};
    VisitHead(writer);
    // Written ahead of the slots because Read asks for it before the first of them.
    archive.WriteInt("questPanelCount", QuestSequencePanel::kSlotCount);
    for (int32_t i = 0; i < QuestSequencePanel::kSlotCount; ++i)
        archive.WriteObject("questPanel", panel.GetSlot(i).GetDef());
}

/*
 * Loads and saves a row's definition through pointers to cell definitions that live outside it.
 * Read and Write go through the same labels in the same order, so what one writes the other can
 * load; a new cell has to be added to both, at the same place. The two slot lists pass through a
 * pair of helpers that put the list's fixed length ahead of its objects.
 */
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanelDef.h"

namespace
{
// Entry i is the label of cells.statisticPanels[i] in both Read and Write, so this order must
// match the order in which the cells are filled in.
constexpr const char* kStatisticLabels[ScoreWindowTeamMemberPanelDef::kStatisticCount] = {
    "heroKillsPanel", "heroDeathsPanel", "heroAssistsPanel", "minionKillsPanel"};
} // namespace

ScoreWindowTeamMemberPanelDef::ScoreWindowTeamMemberPanelDef(const Cells& cells_)
    : cells(cells_)
{
}

template <int N>
void ScoreWindowTeamMemberPanelDef::ReadCounted(Archive& archive, const char* countLabel, const char* itemLabel,
                                                const FixedArray<Archivable*, N>& defs)
{
    // N comes from the array's type. With eight item slots, a count of 7 ends the call before any
    // "itemPanel" is read, and Read then goes on with its next label.
    if (!ReadRequiredCount(archive, countLabel, N))
        return;
    // The objects of a list share one label, so position alone tells the slots apart: the i-th
    // object goes to defs[i].
    for (int32_t i = 0; i < N; ++i)
        archive.ReadObject(itemLabel, *defs[i]);
}

template <int N>
void ScoreWindowTeamMemberPanelDef::WriteCounted(Archive& archive, const char* countLabel, const char* itemLabel,
                                                 const FixedArray<Archivable*, N>& defs)
{
    // The count goes first because ReadCounted checks it before it touches a slot.
    archive.WriteInt(countLabel, N);
    for (int32_t i = 0; i < N; ++i)
        archive.WriteObject(itemLabel, *defs[i]);
}

void ScoreWindowTeamMemberPanelDef::Read(Archive& archive)
{
    FieldReader reader{archive};
    VisitPanelKeys(reader);
    // From here on the cell pointers are dereferenced unchecked, so the Cells given to the
    // constructor must have no null left in them.
    archive.ReadObject("heroLevelLabel", *cells.heroLevelLabel);
    archive.ReadObject("avatarPanel", *cells.avatarPanel);
    for (int32_t i = 0; i < kStatisticCount; ++i)
        archive.ReadObject(kStatisticLabels[i], *cells.statisticPanels[i]);
    archive.ReadObject("glyphsPanel", *cells.glyphsPanel);
    ReadCounted(archive, "glyphPanelCount", "glyphPanel", cells.glyphPanels);
    archive.ReadObject("itemsPanel", *cells.itemsPanel);
    ReadCounted(archive, "itemPanelCount", "itemPanel", cells.itemPanels);
    archive.ReadObject("heroKitPanel", *cells.heroKitPanel);
    archive.ReadObject("notDetectedOverlayWindow", *cells.notDetectedOverlay);
    archive.ReadObject("mutePlayerTextButton", *cells.muteTextButton);
    archive.ReadObject("mutePlayerVoiceButton", *cells.muteVoiceButton);
}

void ScoreWindowTeamMemberPanelDef::Write(Archive& archive)
{
    FieldWriter writer{archive};
    VisitPanelKeys(writer);
    archive.WriteObject("heroLevelLabel", *cells.heroLevelLabel);
    archive.WriteObject("avatarPanel", *cells.avatarPanel);
    for (int32_t i = 0; i < kStatisticCount; ++i)
        archive.WriteObject(kStatisticLabels[i], *cells.statisticPanels[i]);
    archive.WriteObject("glyphsPanel", *cells.glyphsPanel);
    WriteCounted(archive, "glyphPanelCount", "glyphPanel", cells.glyphPanels);
    archive.WriteObject("itemsPanel", *cells.itemsPanel);
    WriteCounted(archive, "itemPanelCount", "itemPanel", cells.itemPanels);
    archive.WriteObject("heroKitPanel", *cells.heroKitPanel);
    archive.WriteObject("notDetectedOverlayWindow", *cells.notDetectedOverlay);
    archive.WriteObject("mutePlayerTextButton", *cells.muteTextButton);
    archive.WriteObject("mutePlayerVoiceButton", *cells.muteVoiceButton);
}

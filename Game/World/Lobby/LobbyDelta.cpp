/*
 * Carries a lobby delta through the archive, tells whether it holds any change and prints it for
 * the log. One visit serves both reading and writing, so the two directions share a single field
 * order. The flag hasNonSlotData governs state, countdown and owner together: they are archived in
 * every delta, but count as changes and are logged only when it is set.
 */
#include "Game/World/Lobby/LobbyDelta.h"

#include "Core/Utility/Output.h"
#include "Game/World/Lobby/LobbyFieldIo.h"

template <typename Io>
void LobbyDelta::Visit(Io& io)
{
    // The order and labels of these fields are the wire format, so host and clients must agree on
    // any change to them.
    io.Int("changeNumber", changeNumber);
    io.Bool("hasNonSlotData", hasNonSlotData);
    EnumNumberField(io, "state", state);
    io.Object("countdown", countdown);
    Int64Field(io, "ownerAccountId", ownerAccountId);
    DeltaListField(io, "changedFreeSlotsIndices", "index", changedFreeSlotsIndices);
    DeltaListField(io, "changedFreeSlots", "slot", changedFreeSlots);
    DeltaListField(io, "addedFreeSlots", "slot", addedFreeSlots);
    io.Int("removedFreeSlotCount", removedFreeSlotCount);
    DeltaListField(io, "changedCoreStateCount", "state", changedCoreStates);
    DeltaListField(io, "changedHumanLoadStateCount", "state", changedHumanLoadStates);
    DeltaListField(io, "changedHumanPlayStateCount", "state", changedHumanPlayStates);
    DeltaListField(io, "changedHeroStateCount", "state", changedHeroStates);
    DeltaListField(io, "changedServerStateCount", "state", changedServerStates);
}

DEFINE_READ_WRITE_THROUGH_VISIT(LobbyDelta)

bool LobbyDelta::IsEmpty() const
{
    // The change number is left out because it names the starting point and is no change in
    // itself. A negative removedFreeSlotCount also makes the delta non-empty.
    return !hasNonSlotData && changedFreeSlots.Count() == 0 && changedFreeSlotsIndices.Count() == 0 &&
           addedFreeSlots.Count() == 0 && removedFreeSlotCount == 0 && changedCoreStates.Count() == 0 &&
           changedHumanLoadStates.Count() == 0 && changedHumanPlayStates.Count() == 0 &&
           changedHeroStates.Count() == 0 && changedServerStates.Count() == 0;
}

namespace
{
template <typename Record>
void LogChanges(const char* prefix, const char* label, const LobbyDeltaList<LobbySlotChange<Record>>& changes)
{
    // The temporary text from ToText lives until the end of the full statement, so its buffer
    // stays valid for the print.
    for (const LobbySlotChange<Record>& change : changes)
        OUTPUT_PRINT("%s%s : Player=%d , %s", prefix, label, change.playerIndex, change.data.ToText().GetBuffer());
}
}

void LobbyDelta::Log(const char* prefix) const
{
    if (hasNonSlotData)
    {
        OUTPUT_PRINT("%sState                 : %s", prefix, ToString(state));
        OUTPUT_PRINT("%sCountdown             : %s", prefix, countdown.ToText().GetBuffer());
        OUTPUT_PRINT("%sOwnerAccountId        : %lld", prefix, static_cast<long long>(ownerAccountId));
    }
    for (int32_t i = 0; i < changedFreeSlots.Count(); ++i)
    {
        // The indices and slots are two separately counted lists, so a received delta may hold
        // fewer indices than slots; a slot without a partner is logged with index -1.
        const int32_t index = changedFreeSlotsIndices.IsIndexValid(i) ? changedFreeSlotsIndices[i] : -1;
        OUTPUT_PRINT("%sChangedFreeSlot       : Index=%d , %s", prefix, index,
                     changedFreeSlots[i].ToText().GetBuffer());
    }
    for (const LobbyFreeSlot& slot : addedFreeSlots)
        OUTPUT_PRINT("%sAddedFreeSlot         : %s", prefix, slot.ToText().GetBuffer());
    // Growth shows up here as well: going from 2 free slots to 3 prints -1.
    if (removedFreeSlotCount != 0)
        OUTPUT_PRINT("%sRemovedFreeSlots      : %d", prefix, removedFreeSlotCount);
    LogChanges(prefix, "ChangedCoreState", changedCoreStates);
    LogChanges(prefix, "ChangedHumanLoadState", changedHumanLoadStates);
    LogChanges(prefix, "ChangedHumanPlayState", changedHumanPlayStates);
    LogChanges(prefix, "ChangedHeroStates", changedHeroStates);
    LogChanges(prefix, "ChangedServerStates", changedServerStates);
}

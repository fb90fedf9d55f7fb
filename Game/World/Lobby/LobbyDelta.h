// The difference between the lobby the host last sent and its current one, which the host sends
// in its LobbyDelta packet instead of the whole lobby and each client applies to its copy
// (Lobby::GenerateDelta, Lobby::ApplyDelta). Its archive layout is a wire format.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Lobby/LobbyCountdown.h"
#include "Game/World/Lobby/LobbyDeltaList.h"
#include "Game/World/Lobby/LobbyFreeSlot.h"
#include "Game/World/Lobby/LobbySlotChange.h"
#include "Game/World/Lobby/LobbyState.h"
#include "Game/World/PlayerSlots/PlayerSlotCoreState.h"
#include "Game/World/PlayerSlots/PlayerSlotHeroState.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanLoadState.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanPlayState.h"
#include "Game/World/PlayerSlots/PlayerSlotServerState.h"

#include <cstdint>

class LobbyDelta : public Archivable
{
public:
    // "changeNumber", "hasNonSlotData", "state" (bounded -1 .. 2), "countdown", "ownerAccountId",
    // then the lists under "changedFreeSlotsIndices", "changedFreeSlots", "addedFreeSlots", the
    // int "removedFreeSlotCount" and the five "changed...Count" lists of seat records.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Nothing to apply: such a delta is not sent.
    bool IsEmpty() const;
    // The delta's lines, each led by prefix.
    void Log(const char* prefix) const;

    // The change number of the last-sent lobby the delta starts from.
    int32_t changeNumber = 0;
    // The state, countdown and owner are meant to be applied.
    bool hasNonSlotData = false;
    LobbyState state = LobbyState::None;
    LobbyCountdown countdown;
    int64_t ownerAccountId = 0;
    // Positions in the free-slot list, with the slot for each, in the same order.
    LobbyDeltaList<int32_t> changedFreeSlotsIndices;
    LobbyDeltaList<LobbyFreeSlot> changedFreeSlots;
    LobbyDeltaList<LobbyFreeSlot> addedFreeSlots;
    // The old free-slot count minus the new; negative when the list grew.
    int32_t removedFreeSlotCount = 0;
    LobbyDeltaList<LobbySlotChange<PlayerSlotCoreState>> changedCoreStates;
    LobbyDeltaList<LobbySlotChange<PlayerSlotHumanLoadState>> changedHumanLoadStates;
    LobbyDeltaList<LobbySlotChange<PlayerSlotHumanPlayState>> changedHumanPlayStates;
    LobbyDeltaList<LobbySlotChange<PlayerSlotHeroState>> changedHeroStates;
    LobbyDeltaList<LobbySlotChange<PlayerSlotServerState>> changedServerStates;

private:
    template <typename Io>
    void Visit(Io& io);
};

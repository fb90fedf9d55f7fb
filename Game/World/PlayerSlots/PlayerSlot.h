// One of the at most 16 seats of a match: who sits in it, the human's loading
// and playing state, the hero chosen, and on the host the connection of the
// client seated here. A plain value record, copied whole into lobbies, packets
// and saved games; its archive layout is a wire and file format.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/PlayerSlots/PlayerSlotCoreState.h"
#include "Game/World/PlayerSlots/PlayerSlotHeroState.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanLoadState.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanPlayState.h"
#include "Game/World/PlayerSlots/PlayerSlotServerState.h"

#include <cstdint>

class PlayerSlot : public Archivable
{
public:
    // The five records under "coreState", "humanLoadState", "humanPlayState", "heroState" and
    // "serverState".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool IsOccupiedWithHuman() const { return _coreState.status == PlayerSlotStatus::OccupiedWithHuman; }
    bool IsOccupiedWithAi() const { return _coreState.status == PlayerSlotStatus::OccupiedWithAi; }
    bool IsOccupiedWithHumanOrAi() const { return IsOccupiedWithHuman() || IsOccupiedWithAi(); }
    int32_t GetTeamIndex() const { return _coreState.teamIndex; }

    // The host's connection of the client seated here. A seat takes one socket at a time: a second
    // one, or clearing one the seat does not hold, is reported and changes nothing. Clearing also
    // forgets how far the client had loaded and played.
    void SetSocket(int32_t socketUid);
    int32_t GetSocketUid() const;
    void ClearSocket(int32_t socketUid);

    // Seats a human (who plays at the Hard level when the unit AI steers its units); the host's
    // notes about an earlier human are reset.
    void OccupyWithHuman(const PlayerSlotHumanDetails& details);
    // Frees the seat: no human, no hero, nothing loaded or played. The team, the host's notes and
    // the socket stay (a caller clears a socket first).
    void Unoccupy();
    // Require a human seat.
    const PlayerSlotHumanDetails& HumanDetails() const;
    const char* PlayerName() const;

    PlayerSlotCoreState _coreState;
    PlayerSlotHumanLoadState _humanLoadState;
    PlayerSlotHumanPlayState _humanPlayState;
    PlayerSlotHeroState _heroState;
    PlayerSlotServerState _serverState;
};

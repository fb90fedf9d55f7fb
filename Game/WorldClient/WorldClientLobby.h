// The client's copy of the match lobby: received whole with the join reply and kept up by the
// host's deltas online, built by the client itself for the offline modes. It follows which seat is
// the local player's and tells the user interface when the lobby changes.
#pragma once

#include "Game/Core/GameSignalType.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/Lobby/Lobby.h"

#include <cstdint>

class LobbyDelta;
class WorldClient;

class WorldClientLobby
{
public:
    explicit WorldClientLobby(WorldClient& worldClient);
    WorldClientLobby(const WorldClientLobby&) = delete;
    WorldClientLobby& operator=(const WorldClientLobby&) = delete;

    // Copies the whole lobby, finds the local player's seat again and signals LobbyChanged.
    void SetLobby(const Lobby& newLobby);
    // A delta the lobby refuses changes nothing (logged by the lobby).
    void ApplyDelta(const LobbyDelta& delta);
    // Every client step: the lobby's countdown runs down.
    void Update(float seconds);
    // The player is done with the offline hero selection: heroes are picked for whoever has none
    // and the prepared loading starts with the lobby's seats.
    void FinishOfflineSetup();
    // Back to an empty lobby, without a local seat.
    void Reset();

    const Lobby& GetLobby() const { return lobby; }
    // The seat of the local player's account; -1 for none.
    int32_t GetActivePlayerSlotIndex() const { return activePlayerSlotIndex; }
    // The page of the hero kit the local player last chose; -1 for none.
    int32_t GetActiveHeroKitIndex() const { return activeHeroKitIndex; }

private:
    void RefreshActiveSlot();
    void SendSignal(GameSignalType type, int32_t value = -1) const;

    WorldClient& worldClient;
    Lobby lobby;
    int32_t activePlayerSlotIndex = -1;
    EntityDefId activePlayerHeroDefId;
    EntityDefId activePlayerSkinDefId;
    int32_t activeHeroKitIndex = -1;
};

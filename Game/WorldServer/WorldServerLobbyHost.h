// The host as its lobby asks it: whether the game has started, which clients it holds, the kicks
// the lobby decides and the start the countdown ends in.
#pragma once

#include "Game/Network/Packets/KickReason.h"

#include <cstdint>

class WorldServerLobbyHost
{
public:
    virtual bool IsGameStarted() const = 0;
    // Whether a client of the socket is connected.
    virtual bool HasClient(int32_t socketUid) const = 0;
    virtual void KickClient(int32_t socketUid, KickReason reason) = 0;
    // With kicking of heroless players on: every connected human seat whose hero does not resolve.
    virtual void KickPlayersWithoutHero() = 0;
    // Ends the lobby phase and starts the world; false when it did not start.
    virtual bool StartGame() = 0;

protected:
    ~WorldServerLobbyHost() = default;
};

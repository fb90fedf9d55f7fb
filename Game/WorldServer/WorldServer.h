// The host of a match, as its world sees it: the owner of the host's world, which tracks the
// players' activity and settles the players' rewards when the world's game is over.
#pragma once

#include "Game/Network/Packets/KickReason.h"

#include <cstdint>

class PlayerSlots;
class World;
class WorldServerAfk;

class WorldServer
{
public:
    virtual WorldServerAfk& GetAfk() = 0;
    // The host's world.
    virtual World* GetWorld() = 0;
    // The host's seats, with whether a client is connected at each.
    virtual const PlayerSlots& GetPlayerSlots() const = 0;

    // The end-of-match steps, which the world's game over runs in this order right after the game
    // is over: the bounty point changes, the reward points, the rewards and their broadcast.
    virtual void AddBountyPointChanges() = 0;
    virtual void GivePlayersRewardPoints() = 0;
    virtual void GivePlayersRewards() = 0;
    virtual void SendPlayerGameRewardStates() = 0;

    // What the lobby asks of its host: whether the game has started, whether a client of that
    // socket is still connected, to remove one, to remove the players who have no hero when the
    // host is so configured, and to start the game (which ends the lobby phase).
    virtual bool IsGameStarted() const = 0;
    virtual bool HasClient(int32_t socketUid) const = 0;
    virtual void KickClient(int32_t socketUid, KickReason reason) = 0;
    virtual void KickPlayersWithoutHero() = 0;
    virtual void StartGame() = 0;

protected:
    ~WorldServer() = default;
};

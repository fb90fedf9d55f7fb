// The host of a match, as its world sees it: the owner of the host's world, which tracks the
// players' activity and settles the players' rewards when the world's game is over.
#pragma once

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

protected:
    ~WorldServer() = default;
};

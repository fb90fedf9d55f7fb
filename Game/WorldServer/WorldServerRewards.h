// What the host settles when its world's game is over, before anything else reacts: the players'
// bounty point changes, their reward points, one random good for each player with enough points
// (at most two chests and two goods of rarity 0 in one game), and the broadcast of every
// player's resulting reward state. Main thread, inside the host's tick.
#pragma once

#include <cstdint>

class Entity;
class WorldServer;

class WorldServerRewards
{
public:
    static constexpr int32_t kMaxPlayerCount = 16;
    static constexpr int32_t kMaxChestRewards = 2;
    static constexpr int32_t kMaxLowRarityRewards = 2;
    // A candidate's points brought in plus those earned (these capped at the same count) are more.
    static constexpr int32_t kCandidateRewardPoints = 100;

    // The owner must outlive the rewards; only a reference is kept.
    explicit WorldServerRewards(WorldServer& owner);

    // Each asserts that the game is over.
    void AddBountyPointChanges();
    void GivePlayersRewardPoints();
    // The candidates in an order drawn from a fresh stream of the seed, which must be positive.
    void GivePlayersRewards(int32_t seed);
    void SendPlayerGameRewardStates();

    // A positive seed of a clock reading: one that is not positive is made positive (its low 31
    // bits, 0 becoming 1), as the clock turns negative after 24.8 days.
    static int32_t MakeSeed(int32_t milliseconds);

private:
    // The world's player of the index, null when there is none.
    Entity* FindPlayer(int32_t playerIndex);
    bool IsGameOver();

    WorldServer& owner;
};

// The host's end-of-match steps, which the world's game over runs in the order below: the
// bounty points, the reward points, the rewards, and the players' reward states sent to them.
#pragma once

class WorldServerMatchRewards
{
public:
    virtual void AddBountyPointChanges() = 0;
    virtual void GivePlayersRewardPoints() = 0;
    virtual void GivePlayersRewards() = 0;
    virtual void SendPlayerGameRewardStates() = 0;

protected:
    ~WorldServerMatchRewards() = default;
};

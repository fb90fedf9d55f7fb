// The "afk" section of the world constants: how a player away from the keyboard is found out.
// Times without input earn points, the points decay, and past the thresholds the player is
// warned and then disconnected; an allowance of points grows over the match.
#pragma once

#include "Game/World/WorldConstData.h"

#include <cstdint>

class AfkConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Seconds, as are all the times below.
    float afkUpdateTime = 0.0f;
    float startOfGameGraceTime = 0.0f;
    float normalMaxAllowedTimeBetweenEvents = 0.0f;
    float disconnectMaxTimeAllowedBetweenEvents = 0.0f;
    float timeBeforeAfkPointDecay = 0.0f;
    int32_t afkPointDisableDecayThreshold = 0;
    int32_t afkPointWarningMessageThreshold = 0;
    int32_t afkPointDisconnectThreshold = 0;
    int32_t baseAfkPointAllowance = 0;
    float afkPointAllowanceIncrementTime = 0.0f;
    int32_t maxAfkPointAllowance = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};

// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// The reward points of a game: for a win, for a loss, and up to the over-time points earned between
// the minimum and the maximum duration, in seconds of match time.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class GameRewardInfo : public RecordOf<GameRewardInfo>
{
public:
    int32_t rewardPointsFromWin = 0;
    int32_t rewardPointsFromLoss = 0;
    int32_t minGameDuration = 0;
    int32_t maxGameDuration = 0;
    int32_t rewardPointsFromOverTime = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("rewardPointsFromWin", rewardPointsFromWin);
        io.Int("rewardPointsFromLoss", rewardPointsFromLoss);
        io.Int("minGameDuration", minGameDuration);
        io.Int("maxGameDuration", maxGameDuration);
        io.Int("rewardPointsFromOverTime", rewardPointsFromOverTime);
    }
};
} // namespace Qor

// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// An account in a game to provision, with its team.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class GameAccount : public RecordOf<GameAccount>
{
public:
    int64_t accountId = 0;
    int32_t teamIndex = 0;
    int32_t warningLevel = 0;
    int32_t rewardPoints = 0;
    bool canBeRewardedChest = false;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("accountId", accountId);
        io.Int("teamIndex", teamIndex);
        io.Int("warningLevel", warningLevel);
        io.Int("rewardPoints", rewardPoints);
        io.Bool("canBeRewardedChest", canBeRewardedChest);
    }
};
} // namespace Qor

// One row of a downloaded Steam leaderboard.
#pragma once

#include <cstdint>

struct SteamLeaderboardEntry
{
    // The Steam id, which is also the online service's account id.
    uint64_t accountId = 0;
    int32_t globalRank = 0;
    int32_t score = 0;
};

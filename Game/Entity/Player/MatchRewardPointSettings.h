// The reward points of an online match, as the host has them: for a win, for a loss, and up to a
// maximum earned over the time from the over-time start to its end. A match without win points
// gives none.
#pragma once

#include <cstdint>

struct MatchRewardPointSettings
{
    int32_t winPoints = 0;
    int32_t lossPoints = 0;
    // Seconds of match time.
    int32_t overTimeStartSeconds = 0;
    int32_t overTimeEndSeconds = 0;
    int32_t overTimeMaxPoints = 0;
};

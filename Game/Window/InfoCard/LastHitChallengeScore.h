// What the last-hit challenge's score card shows of one player's run: the total, the points of each
// bonus kind, the points of the first kill and the kills of each unit kind (entry i of the
// constants' unit kind i). Its callers fill it from the run's statistics; a list longer than the
// constants' unit kinds is read only as far as they go.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Script/WorldScriptEnums.h"

#include <cstdint>

struct LastHitChallengeScore
{
    static constexpr int32_t kMaxKillCountCount = 8;

    int32_t totalScore = 0;
    // By LastHitChallengeBonusPointType.
    FixedArray<int32_t, kLastHitChallengeBonusPointTypeCount> bonusPoints;
    int32_t firstBloodPoints = 0;
    FixedVector<int32_t, kMaxKillCountCount> killCounts;
};

// The ranges a game mode's numbers may take in data. The lanes are those a team holds; a time in
// seconds stays within a day either way, well inside the float steps of a match's clock.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/DefinitionLimits.h"
#include "Game/Entity/Team/ITeam.h"

#include <cstdint>

struct GameModeLimits
{
    static constexpr int32_t kMaxLaneCount = ITeam::kLaneCount;
    static constexpr float kMaxSeconds = DefinitionLimits::kMaxSeconds;

    static void ReadSeconds(Archive& archive, const char* label, float& value)
    {
        archive.ReadFloatInRange(label, value, -kMaxSeconds, kMaxSeconds);
    }
    // "welcomeMajorAlertTime", "minionSpawnCountdownMajorAlertTime", "minionSpawnDelayTime": the
    // times of the lane modes' opening alerts and first wave.
    static void ReadOpeningTimes(Archive& archive, float& welcome, float& countdown, float& minionSpawnDelay)
    {
        ReadSeconds(archive, "welcomeMajorAlertTime", welcome);
        ReadSeconds(archive, "minionSpawnCountdownMajorAlertTime", countdown);
        ReadSeconds(archive, "minionSpawnDelayTime", minionSpawnDelay);
    }
};

// The ranges a game mode's numbers may take in data. The lanes are those a team holds; a time in
// seconds stays within a day either way, well inside the float steps of a match's clock.
#pragma once

#include "Game/Entity/DefinitionLimits.h"
#include "Game/Entity/Team/ITeam.h"

#include <cstdint>

struct GameModeLimits
{
    static constexpr int32_t kMaxLaneCount = ITeam::kLaneCount;
    static constexpr float kMaxSeconds = DefinitionLimits::kMaxSeconds;

    // A time in seconds within the limits, or refused with the archive's location, given a field
    // reader or writer (ArchiveFieldIo.h).
    template <typename Io>
    static void Seconds(Io& io, const char* label, float& value)
    {
        io.Float(label, value, -kMaxSeconds, kMaxSeconds);
    }
    // "welcomeMajorAlertTime", "minionSpawnCountdownMajorAlertTime", "minionSpawnDelayTime": the
    // times of the lane modes' opening alerts and first wave.
    template <typename Io>
    static void OpeningTimes(Io& io, float& welcome, float& countdown, float& minionSpawnDelay)
    {
        Seconds(io, "welcomeMajorAlertTime", welcome);
        Seconds(io, "minionSpawnCountdownMajorAlertTime", countdown);
        Seconds(io, "minionSpawnDelayTime", minionSpawnDelay);
    }
};

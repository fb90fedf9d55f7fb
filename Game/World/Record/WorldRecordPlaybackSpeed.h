// The speeds at which a recorded match plays back.
#pragma once

#include "Core/Type/EnumNames.h"

enum class WorldRecordPlaybackSpeed : int32_t
{
    Invalid = -1,
    Slowest = 0,
    Slow,
    Normal,
    Fast,
    Fastest,
};
constexpr int32_t kWorldRecordPlaybackSpeedCount = 5;
const EnumNames& GetEnumNames(WorldRecordPlaybackSpeed);

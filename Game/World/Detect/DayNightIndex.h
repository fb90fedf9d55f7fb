// The slot of a day/night state in the detection grid's per-state arrays. A world without a
// day-and-night cycle is in no state (Invalid), which sees as by day: no array is ever indexed
// with -1.
#pragma once

#include "Game/World/WorldEnums.h"

#include <cstdint>

inline int32_t DayNightIndex(WorldDayNightState state)
{
    return state == WorldDayNightState::Night ? 1 : 0;
}

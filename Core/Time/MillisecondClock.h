// The program clock: milliseconds of the monotonic clock as a 32-bit count that
// wraps after 49.7 days (callers take unsigned differences). Tests may replace
// the source to drive time by hand.
#pragma once

#include <cstdint>

uint32_t GetMillisecondTime();

using MillisecondClockFunction = uint32_t (*)();
// Null restores the monotonic clock.
void SetMillisecondClock(MillisecondClockFunction clock);

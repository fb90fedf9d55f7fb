// The ranges in which match ticks travel in packets and queued commands: a
// game flagged short carries ticks of up to one hour of 10 ms ticks in 19
// bits, any other game up to one day in 24 bits. -1 (no tick) is in both.
// Constants, ready before any code runs.
#pragma once

#include "Core/Archive/Archive.h"

inline constexpr IntFormat g_shortGameTickFormat{IntFormatType::Range, -1, 360000, -1};
inline constexpr IntFormat g_longGameTickFormat{IntFormatType::Range, -1, 8640000, -1};

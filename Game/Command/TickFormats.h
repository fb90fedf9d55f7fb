// The ranges in which match ticks travel in packets and queued commands: a
// game flagged short carries ticks of up to one hour of 10 ms ticks in 19
// bits, any other game up to one day in 24 bits. -1 (no tick) is in both.
// Constants, ready before any code runs.
#pragma once

#include "Core/Archive/Archive.h"

inline constexpr IntFormat g_shortGameTickFormat{IntFormatType::Range, -1, 360000, -1};
inline constexpr IntFormat g_longGameTickFormat{IntFormatType::Range, -1, 8640000, -1};

// Ticks up to this count belong to a short game.
inline constexpr int32_t kShortGameMaxTick = 360000;

// The tick encoding: "isShortGame", set when the tick is at most kShortGameMaxTick, then "tick" in
// the short or the long range.
inline void WriteTick(Archive& archive, const char* label, int32_t tick)
{
    bool isShortGame = tick <= kShortGameMaxTick;
    archive.WriteBool("isShortGame", isShortGame);
    archive.WriteInt(label, tick, isShortGame ? g_shortGameTickFormat : g_longGameTickFormat);
}

inline void ReadTick(Archive& archive, const char* label, int32_t& tick)
{
    bool isShortGame = false;
    archive.ReadBool("isShortGame", isShortGame);
    archive.ReadInt(label, tick, isShortGame ? g_shortGameTickFormat : g_longGameTickFormat);
}

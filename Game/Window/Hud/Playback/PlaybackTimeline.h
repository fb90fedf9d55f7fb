// Where a tick lies on the replay's timeline and the tick under a point of it, and how a replay
// time is written: pure arithmetic over the recording's tick range and the bar's pixels, so that
// painting, jumping and the card agree.
#pragma once

#include "Core/String/FixedString.h"

#include <cstdint>

class PlaybackTimeline
{
public:
    static constexpr float kSecondsPerTick = 0.01f;

    // (tick - beginTick) / (endTick - beginTick); 0 for a range without length.
    static float ProgressOfTick(int32_t tick, int32_t beginTick, int32_t endTick);
    // left + trunc((right - left) * progress).
    static int32_t XOfProgress(float progress, int32_t left, int32_t right);
    // (x - left) / (right - left) clamped to 0..1; 0 for a bar under one pixel wide.
    static float ProgressAtX(int32_t x, int32_t left, int32_t right);
    // "mm:ss" under an hour, "h:mm:ss" from one.
    static void FormatTime(float seconds, FixedString<32>& out);
};

/*
 * Converts between ticks, progress and pixels without keeping any state, and writes seconds as
 * text.
 */
#include "Game/Window/Hud/Playback/PlaybackTimeline.h"

#include "Core/Time/TimeOfDay.h"

#include <algorithm>

float PlaybackTimeline::ProgressOfTick(int32_t tick, int32_t beginTick, int32_t endTick)
{
    if (endTick <= beginTick)
        return 0.0f;
    // Not clamped: in a range of 100 to 300, tick 150 gives 0.25 and tick 350 gives 1.25.
    return static_cast<float>(tick - beginTick) / static_cast<float>(endTick - beginTick);
}

int32_t PlaybackTimeline::XOfProgress(float progress, int32_t left, int32_t right)
{
    return left + static_cast<int32_t>(static_cast<float>(right - left) * progress);
}

float PlaybackTimeline::ProgressAtX(int32_t x, int32_t left, int32_t right)
{
    if (right - left < 1)
        return 0.0f;
    // Clamped, unlike the above: on a bar from 100 to 300, x 150 gives 0.25 and x 90 gives 0.
    return std::clamp(static_cast<float>(x - left) / static_cast<float>(right - left), 0.0f, 1.0f);
}

void PlaybackTimeline::FormatTime(float seconds, FixedString<32>& out)
{
    const TimeOfDay time(seconds);
    if (time.hours == 0.0f)
        out.Format("%02.0f:%02.0f", time.minutes, time.seconds);
    else
        out.Format("%01.0f:%02.0f:%02.0f", time.hours, time.minutes, time.seconds);
}

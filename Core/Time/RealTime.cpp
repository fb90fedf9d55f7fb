// The multimedia timer of the original platform is CLOCK_MONOTONIC here. Its
// 1 ms resolution request has no counterpart: the monotonic clock already
// counts in nanoseconds, so nothing is raised at load or restored at exit.
#include "Core/Time/RealTime.h"

#include <ctime>

namespace
{
RealTime::Clock g_clock = &RealTime::ReadPlatformClock;
const uint32_t g_loadMilliseconds = RealTime::ReadPlatformClock();
uint32_t g_startMilliseconds = g_loadMilliseconds;
}

uint32_t RealTime::ReadPlatformClock()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t milliseconds =
        static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(milliseconds);
}

uint32_t RealTime::GetMilliseconds()
{
    return g_clock();
}

uint32_t RealTime::GetStartMilliseconds()
{
    return g_startMilliseconds;
}

float RealTime::GetSeconds()
{
    const uint32_t elapsed = GetMilliseconds() - g_startMilliseconds;
    return static_cast<float>(elapsed) / 1000.0f;
}

void RealTime::SetClock(Clock clock)
{
    if (clock == nullptr)
    {
        g_clock = &RealTime::ReadPlatformClock;
        g_startMilliseconds = g_loadMilliseconds;
        return;
    }
    g_clock = clock;
    g_startMilliseconds = clock();
}

// The multimedia timer of the original platform is the monotonic clock here.
// Its 1 ms resolution request has no counterpart: the monotonic clock already
// counts finer than a millisecond, so nothing is raised at load or restored at exit.
#include "Core/Time/RealTime.h"

#include "Core/Time/MillisecondClock.h"

namespace
{
// The clock's source is constant-initialised, so this reads the real clock
// whatever the order in which the program's static data is set up.
uint32_t g_startMilliseconds = GetMillisecondTime();
}

uint32_t RealTime::GetMilliseconds()
{
    return GetMillisecondTime();
}

uint32_t RealTime::GetStartMilliseconds()
{
    return g_startMilliseconds;
}

float RealTime::GetSeconds()
{
    const uint32_t elapsed = GetMillisecondTime() - g_startMilliseconds;
    return static_cast<float>(elapsed) / 1000.0f;
}

int32_t RealTime::GetElapsedMilliseconds()
{
    return static_cast<int32_t>(GetMillisecondTime() - g_startMilliseconds);
}

void RealTime::Restart()
{
    g_startMilliseconds = GetMillisecondTime();
}

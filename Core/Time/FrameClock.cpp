#include "Core/Time/FrameClock.h"

FrameClock* g_frameClock = nullptr;

FrameClock::FrameClock(MillisecondClockFunction timeSource)
    : clock(timeSource)
{
}

int32_t FrameClock::Update()
{
    const uint32_t now = clock();
    const uint32_t delta = lastTime != 0 ? now - lastTime : 0;
    lastTime = now;

    // Capped before steps are taken, so at most 100 ms of a stall is ever made up.
    // (Compared before adding, so a delta near the clock's wrap cannot overflow the sum.)
    if (delta >= kMaxAccumulatedMilliseconds - accumulatedTime)
        accumulatedTime = kMaxAccumulatedMilliseconds;
    else
        accumulatedTime += delta;

    int32_t steps = 0;
    while (accumulatedTime >= kStepMilliseconds && steps < kMaxStepsPerFrame)
    {
        accumulatedTime -= kStepMilliseconds;
        ++steps;
    }
    return steps;
}

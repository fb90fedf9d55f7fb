// Turns real time into the fixed 10 ms steps of the deterministic simulation:
// the steps it hands out each frame are the ticks the worlds advance.
#pragma once

#include "Core/Time/MillisecondClock.h"

#include <cstdint>

class FrameClock
{
public:
    static constexpr uint32_t kStepMilliseconds = 10;
    // A stall longer than this is forgotten beyond it.
    static constexpr uint32_t kMaxAccumulatedMilliseconds = 100;
    static constexpr int32_t kMaxStepsPerFrame = 5;

    explicit FrameClock(MillisecondClockFunction clock = &GetMillisecondTime);

    // Once per frame: the number of 10 ms steps for this frame, 0 to 5. The
    // first call only notes the time.
    int32_t Update();

    uint32_t GetAccumulatedTime() const { return accumulatedTime; }

private:
    MillisecondClockFunction clock;
    uint32_t lastTime = 0;
    uint32_t accumulatedTime = 0;
};

// Created with the core singletons, destroyed with them.
extern FrameClock* g_frameClock;

// Drives the program clock by hand for one test scope: the millisecond clock
// stands still until Advance moves it, and RealTime counts from the scope's
// start. The platform clock is back afterwards.
#pragma once

#include "Core/Time/MillisecondClock.h"
#include "Core/Time/RealTime.h"

#include <cstdint>

class ScopedTestClock
{
public:
    ScopedTestClock()
    {
        now = 1000000;
        SetMillisecondClock(Read);
        RealTime::Restart();
    }

    ~ScopedTestClock()
    {
        SetMillisecondClock(nullptr);
        RealTime::Restart();
    }

    ScopedTestClock(const ScopedTestClock&) = delete;
    ScopedTestClock& operator=(const ScopedTestClock&) = delete;

    void Advance(uint32_t milliseconds) { now += milliseconds; }
    // Program-clock seconds since the scope began.
    float Seconds() const { return RealTime::GetSeconds(); }

private:
    static uint32_t Read() { return now; }
    static inline uint32_t now = 0;
};

// The program clock: milliseconds of a monotonic clock, and the seconds since
// the program was loaded. It drives presentation and the frame clock, never
// the simulation directly.
#pragma once

#include <cstdint>

class RealTime
{
public:
    // A millisecond clock; only differences of its readings mean anything.
    using Clock = uint32_t (*)();

    static uint32_t GetMilliseconds();
    // The clock's reading when the program's static data was initialised.
    static uint32_t GetStartMilliseconds();
    // (now - start) as an unsigned 32-bit difference, so the clock's wrap after
    // 49.7 days is harmless, divided by 1000.
    static float GetSeconds();

    // Replaces the clock (tests drive time with their own) and notes its reading
    // as the start; null restores the platform clock and the start taken at load.
    static void SetClock(Clock clock);

    // The platform's monotonic millisecond clock.
    static uint32_t ReadPlatformClock();
};

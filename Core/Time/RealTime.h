// The program clock: the seconds since the program was loaded, read from the
// millisecond clock (GetMillisecondTime, which tests may replace). It drives
// presentation and the frame clock, never the simulation directly.
#pragma once

#include <cstdint>

class RealTime
{
public:
    static uint32_t GetMilliseconds();
    // The clock's reading when the program's static data was initialised.
    static uint32_t GetStartMilliseconds();
    // (now - start) as an unsigned 32-bit difference, so the clock's wrap after
    // 49.7 days is harmless, divided by 1000.
    static float GetSeconds();
    // (now - start) in milliseconds, as the match ends stamp acknowledgements and held packets.
    static int32_t GetElapsedMilliseconds();

    // Notes the clock's current reading as the start: for tests that drive the clock by hand.
    static void Restart();
};

/*
 * Serves the program's millisecond time through an atomic function pointer, which holds the
 * monotonic clock until another source is set.
 */
#include "Core/Time/MillisecondClock.h"

#include <atomic>
#include <chrono>

namespace
{
// steady_clock is CLOCK_MONOTONIC on Linux: it never jumps with the wall clock.
uint32_t MonotonicMilliseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Keeps the low 32 bits, so the count runs from 4294967295 on to 0.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::atomic<MillisecondClockFunction> g_millisecondClock{&MonotonicMilliseconds};
}

uint32_t GetMillisecondTime()
{
    return g_millisecondClock.load(std::memory_order_relaxed)();
}

void SetMillisecondClock(MillisecondClockFunction clock)
{
    g_millisecondClock.store(clock != nullptr ? clock : &MonotonicMilliseconds, std::memory_order_relaxed);
}

/*
 * Measures the default clock across a sleep, then installs a fixed source and removes it again.
 */
#include "Core/Time/MillisecondClock.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
uint32_t FixedClock()
{
    return 4000000000u;
}
}

TEST(MillisecondClockTest, MonotonicClockAdvancesInMilliseconds)
{
    const uint32_t before = GetMillisecondTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Unsigned subtraction stays correct even if the counter wraps during the sleep.
    const uint32_t elapsed = GetMillisecondTime() - before;
    EXPECT_GE(elapsed, 30u);
    EXPECT_LT(elapsed, 5000u);
}

TEST(MillisecondClockTest, TestsCanReplaceTheSource)
{
    SetMillisecondClock(&FixedClock);
    EXPECT_EQ(GetMillisecondTime(), 4000000000u);
    // Null restores the default source; otherwise the fixed one would remain for later tests.
    SetMillisecondClock(nullptr);
    EXPECT_NE(GetMillisecondTime(), 4000000000u);
}

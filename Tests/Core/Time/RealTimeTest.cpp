#include "Core/Time/RealTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
uint32_t g_testNow = 0;

uint32_t TestClock()
{
    return g_testNow;
}

// Puts the platform clock back whatever the test did.
class RealTimeTest : public ::testing::Test
{
protected:
    void TearDown() override { RealTime::SetClock(nullptr); }
};
}

TEST_F(RealTimeTest, SecondsSinceStartSurviveTheClockWrap)
{
    g_testNow = 0xFFFFFF00u;
    RealTime::SetClock(&TestClock);
    EXPECT_EQ(0xFFFFFF00u, RealTime::GetStartMilliseconds());
    EXPECT_EQ(0.0f, RealTime::GetSeconds());
    g_testNow = 0x100u;  // 512 ms later, past the wrap
    EXPECT_EQ(0x100u, RealTime::GetMilliseconds());
    EXPECT_FLOAT_EQ(0.512f, RealTime::GetSeconds());
}

TEST_F(RealTimeTest, PlatformClockCountsMilliseconds)
{
    const uint32_t first = RealTime::ReadPlatformClock();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const uint32_t elapsed = RealTime::ReadPlatformClock() - first;
    EXPECT_GE(elapsed, 29u);
    EXPECT_LE(elapsed, 5000u);
    // The start was taken when the test program loaded, moments ago.
    EXPECT_LE(first - RealTime::GetStartMilliseconds(), 3600u * 1000u);
}

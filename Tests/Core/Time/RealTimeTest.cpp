#include "Core/Time/RealTime.h"

#include "Core/Time/MillisecondClock.h"

#include <gtest/gtest.h>

namespace
{
uint32_t g_realTimeTestNow = 0;

uint32_t RealTimeTestClock()
{
    return g_realTimeTestNow;
}

// Puts the monotonic clock and the start taken from it back whatever the test did.
class RealTimeTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SetMillisecondClock(nullptr);
        RealTime::Restart();
    }
};
}

TEST_F(RealTimeTest, SecondsSinceStartSurviveTheClockWrap)
{
    g_realTimeTestNow = 0xFFFFFF00u;
    SetMillisecondClock(&RealTimeTestClock);
    RealTime::Restart();
    EXPECT_EQ(0xFFFFFF00u, RealTime::GetStartMilliseconds());
    EXPECT_EQ(0.0f, RealTime::GetSeconds());
    g_realTimeTestNow = 0x100u; // 512 ms later, past the wrap
    EXPECT_EQ(0x100u, RealTime::GetMilliseconds());
    EXPECT_FLOAT_EQ(0.512f, RealTime::GetSeconds());
    g_realTimeTestNow = 0xFFFFFF00u + 90000u;
    EXPECT_FLOAT_EQ(90.0f, RealTime::GetSeconds());
}

TEST_F(RealTimeTest, StartIsTakenWhenTheProgramLoads)
{
    // The test program loaded moments ago on the monotonic clock.
    const uint32_t sinceStart = RealTime::GetMilliseconds() - RealTime::GetStartMilliseconds();
    EXPECT_LE(sinceStart, 3600u * 1000u);
}

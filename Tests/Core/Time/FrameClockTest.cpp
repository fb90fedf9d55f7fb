#include "Core/Time/FrameClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
uint32_t g_testNow = 0;

uint32_t FrameClockTestClock()
{
    return g_testNow;
}

struct Frame
{
    uint32_t delta;
    int32_t steps;
    uint32_t accumulatedAfter;
};

// Starts a clock at start, runs the frames and checks each frame's steps and leftover.
void RunFrames(uint32_t start, const std::vector<Frame>& frames)
{
    g_testNow = start;
    FrameClock clock(&FrameClockTestClock);
    EXPECT_EQ(0, clock.Update());
    EXPECT_EQ(0u, clock.GetAccumulatedTime());
    for (size_t i = 0; i < frames.size(); ++i)
    {
        g_testNow += frames[i].delta;
        EXPECT_EQ(frames[i].steps, clock.Update()) << "frame " << i;
        EXPECT_EQ(frames[i].accumulatedAfter, clock.GetAccumulatedTime()) << "frame " << i;
    }
}
}

TEST(FrameClockTest, FirstFrameContributesNothing)
{
    g_testNow = 123456;
    FrameClock clock(&FrameClockTestClock);
    EXPECT_EQ(0, clock.Update());
    EXPECT_EQ(0, clock.Update());
    g_testNow += 10;
    EXPECT_EQ(1, clock.Update());
}

TEST(FrameClockTest, StepSequences)
{
    // 7 ms frames carry their remainder over.
    RunFrames(1000, {{7, 0, 7}, {7, 1, 4}, {7, 1, 1}, {9, 1, 0}, {10, 1, 0}, {0, 0, 0}});
    // 16.7 ms frames of a 60 Hz display: the steps average out to the elapsed time.
    RunFrames(50, {{17, 1, 7}, {16, 2, 3}, {17, 2, 0}, {17, 1, 7}, {16, 2, 3}, {17, 2, 0}});
    // Exactly 50 ms is the most one frame takes out.
    RunFrames(5, {{50, 5, 0}, {60, 5, 10}, {0, 1, 0}});
}

TEST(FrameClockTest, LongStallIsCappedAt100Milliseconds)
{
    // A 2 s stall: 5 steps now, 50 ms left, which the next frames take out.
    RunFrames(1000, {{2000, 5, 50}, {0, 5, 0}, {0, 0, 0}, {3, 0, 3}});
    // A stall just over the cap loses the rest of the time too.
    RunFrames(1000, {{101, 5, 50}, {9, 5, 9}, {1, 1, 0}});
    // Accumulated time already present counts against the cap as well.
    RunFrames(1000, {{60, 5, 10}, {95, 5, 50}});
}

TEST(FrameClockTest, ClockWrapIsAnOrdinaryDelta)
{
    RunFrames(0xFFFFFFF0u, {{0x20, 3, 2}, {8, 1, 0}});
    // A delta as large as the clock's whole range cannot overflow the accumulator.
    RunFrames(1000, {{7, 0, 7}, {0xFFFFFFFEu, 5, 50}});
}

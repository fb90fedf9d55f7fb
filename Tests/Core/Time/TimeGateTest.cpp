/*
 * Drives a gate by absolute times: each call moves progress by the time since lastTime over the
 * period, up or down as isRising says. Update lets progress leave the range 0 to 1, while
 * UpdateBouncing reflects it at the ends and turns the direction.
 */
#include "Core/Time/TimeGate.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

TEST(TimeGateTest, UpdateMovesByElapsedOverPeriodWithoutClamping)
{
    OutputCapture capture;
    TimeGate gate;
    gate.isRising = true;
    gate.Update(2.0f, 1.0f);
    EXPECT_FLOAT_EQ(0.5f, gate.progress);
    gate.Update(2.0f, 4.0f);
    EXPECT_FLOAT_EQ(2.0f, gate.progress);
    EXPECT_EQ(4.0f, gate.lastTime);
    gate.isRising = false;
    // Three seconds at a period of 1 fall by 3, from 2 to -1.
    gate.Update(1.0f, 7.0f);
    EXPECT_FLOAT_EQ(-1.0f, gate.progress);
    EXPECT_TRUE(capture.IsClean());
}

TEST(TimeGateTest, BadTimesAreReportedAndAPeriodOfZeroDoesNotMove)
{
    OutputCapture capture;
    TimeGate gate;
    gate.isRising = true;
    gate.Update(0.0f, 1.0f);
    EXPECT_EQ(0.0f, gate.progress);
    // The time is stored even so, and the next step counts from 1.
    EXPECT_EQ(1.0f, gate.lastTime);
    gate.Update(1.0f, 0.5f); // time went backwards
    EXPECT_FLOAT_EQ(-0.5f, gate.progress);
    EXPECT_EQ((std::vector<std::string>{"totalTimePeriod > 0.f", "deltaTime >= 0.f"}), capture.Asserts());
}

TEST(TimeGateTest, BouncingIsATriangleWave)
{
    TimeGate gate;
    gate.isRising = true;
    gate.progress = 0.9f;
    gate.lastTime = 10.0f;
    // 0.9 + 0.3 is 1.2, which reflects to 2 - 1.2 = 0.8.
    gate.UpdateBouncing(1.0f, 10.3f);
    EXPECT_FALSE(gate.isRising);
    EXPECT_NEAR(0.8f, gate.progress, 1e-5f);

    gate.UpdateBouncing(1.0f, 11.4f); // falls 1.1 to -0.3 and turns
    EXPECT_TRUE(gate.isRising);
    EXPECT_NEAR(0.3f, gate.progress, 1e-5f);

    // An excess beyond a whole period pins to the far end.
    gate.UpdateBouncing(1.0f, 14.0f);
    // 0.3 + 2.6 is 2.9, which would reflect to -0.9 and is held at 0.
    EXPECT_FALSE(gate.isRising);
    EXPECT_EQ(0.0f, gate.progress);
    gate.UpdateBouncing(1.0f, 17.0f);
    EXPECT_TRUE(gate.isRising);
    EXPECT_EQ(1.0f, gate.progress);
}

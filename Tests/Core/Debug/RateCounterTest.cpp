/*
 * Checks how a rate counter turns the amounts added since its last update into a value per second,
 * and what it does when no time has passed.
 */
#include "Core/Debug/RateCounter.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RateCounterTest, AccumulatedAmountsBecomeARatePerSecondAndRestart)
{
    OutputCapture capture;
    RateCounter counter("Network", "Bytes /sec", 1, 100.0f);
    counter.Add(20.0f);
    counter.Add(30.0f);
    // (20 + 30) / 0.5 s = 100 per second.
    counter.Update(0.5f);
    EXPECT_EQ(100.0f, counter.GetValue());
    EXPECT_EQ(0.0f, counter.GetAccumulated());

    counter.Update(2.0f);
    EXPECT_EQ(0.0f, counter.GetValue());
    EXPECT_EQ(100.0f, counter.GetMax());
    EXPECT_EQ(0.0f, counter.GetMin());
    EXPECT_TRUE(capture.IsClean());
}

TEST(RateCounterTest, NoTimeElapsedIsReportedAndKeepsTheAmounts)
{
    OutputCapture capture;
    RateCounter counter("Network", "Bytes /sec", 1, 100.0f);
    counter.Add(10.0f);
    counter.Update(1.0f);
    counter.Add(7.0f);
    // The value drops from 10 to 0 instead of being divided by zero, and the 7 waits for the next
    // update.
    counter.Update(0.0f);
    EXPECT_EQ(std::vector<std::string>{"timeElapsed > 0.f"}, capture.Asserts());
    EXPECT_EQ(0.0f, counter.GetValue());
    EXPECT_EQ(7.0f, counter.GetAccumulated());
}

#include "Core/Debug/WindowedAverageCounter.h"

#include <gtest/gtest.h>

TEST(WindowedAverageCounterTest, OneSampleCountsForATenthOfTheWindow)
{
    WindowedAverageCounter counter("Render", "Frame Time", 1, 100.0f);
    counter.Add(5.0f);
    counter.Update(1.0f);
    EXPECT_EQ(0.5f, counter.GetValue());
}

TEST(WindowedAverageCounterTest, TheWindowCoversTheLastTenSnapShots)
{
    WindowedAverageCounter counter("Render", "Frame Time", 1, 100.0f);
    // Frame k adds k + 1, in two parts, then the frame ends with a snapshot.
    for (int32_t frame = 0; frame < 12; ++frame)
    {
        counter.Add(0.5f);
        counter.Add(static_cast<float>(frame) + 0.5f);
        counter.TakeSnapShot();
    }
    // The current sample is fresh; the nine before it hold frames 3 .. 11, which added 4 .. 12.
    counter.Update(1.0f);
    EXPECT_EQ((4.0f + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12) / 10.0f, counter.GetValue());

    // Ten more empty frames empty the window.
    for (int32_t frame = 0; frame < 10; ++frame)
        counter.TakeSnapShot();
    counter.Update(1.0f);
    EXPECT_EQ(0.0f, counter.GetValue());
}

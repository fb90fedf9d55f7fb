/*
 * Checks that each Update yields the mean of the samples added since the previous one.
 */
#include "Core/Debug/AverageCounter.h"

#include <gtest/gtest.h>

TEST(AverageCounterTest, TheMeanOfTheSamplesSinceTheLastUpdate)
{
    AverageCounter counter("Render", "Batch Size", 1, 100.0f);
    counter.AddSamples(4.0f);
    counter.AddSamples(10.0f);
    // The second argument is the sample count: (4 + 10 + 30) / (1 + 1 + 2) = 11.
    counter.AddSamples(30.0f, 2.0f);
    counter.Update(1.0f);
    EXPECT_EQ(11.0f, counter.GetValue());

    // Without samples the mean is 0; the next samples start afresh.
    counter.Update(1.0f);
    EXPECT_EQ(0.0f, counter.GetValue());
    counter.AddSamples(6.0f);
    counter.Update(1.0f);
    EXPECT_EQ(6.0f, counter.GetValue());
}

#include "Core/Time/TimeOfDay.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

TEST(TimeOfDayTest, SplitsSecondsIntoHoursMinutesAndSeconds)
{
    OutputCapture capture;
    struct Case
    {
        float totalSeconds;
        float hours;
        float minutes;
        float seconds;
    };
    const Case cases[] = {
        {0.0f, 0, 0, 0},
        {59.5f, 0, 0, 59.5f},
        {3725.0f, 1, 2, 5},
        {86399.0f, 23, 59, 59},
        {86400.0f, 24, 0, 0},      // 24 itself stays
        {90000.0f, 1, 0, 0},       // 25 hours fold to 1
        {172800.0f, 24, 0, 0},     // 48 hours fold to 24
        {176400.0f, 1, 0, 0},      // 49 hours fold twice
    };
    for (const Case& c : cases)
    {
        const TimeOfDay time(c.totalSeconds);
        EXPECT_EQ(c.hours, time.hours) << c.totalSeconds;
        EXPECT_EQ(c.minutes, time.minutes) << c.totalSeconds;
        EXPECT_FLOAT_EQ(c.seconds, time.seconds) << c.totalSeconds;
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(TimeOfDayTest, HugeDurationsEndWithinADay)
{
    // 24 is below the precision of these hours; the fold must still end.
    const TimeOfDay time(1.0e30f);
    EXPECT_GT(time.hours, 0.0f);
    EXPECT_LE(time.hours, 24.0f);
}

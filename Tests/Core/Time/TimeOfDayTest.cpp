#include "Core/Time/TimeOfDay.h"

#include "Core/String/FixedString.h"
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
        {0.0f, 0, 0, 0},        {59.5f, 0, 0, 59.5f}, {3725.0f, 1, 2, 5},
        {86399.0f, 23, 59, 59}, {86400.0f, 24, 0, 0}, // 24 itself stays
        {90000.0f, 1, 0, 0},                          // 25 hours fold to 1
        {172800.0f, 24, 0, 0},                        // 48 hours fold to 24
        {176400.0f, 1, 0, 0},                         // 49 hours fold twice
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

TEST(TimeOfDayTest, ClockAndSecondsTexts)
{
    struct Case
    {
        float totalSeconds;
        const char* clock;
        const char* wholeSeconds;
        const char* tenths;
    };
    const Case cases[] = {
        {3725.0f, "1:02:05", "3725", "3725.0"},
        {5.25f, "0:00:05", " 5", "5.2"},  // "%2.1f" rounds 5.25 to even
        {59.6f, "0:00:60", "60", "59.6"}, // the printed rounding shows 60
        {86400.0f, "24:00:00", "86400", "86400.0"},
        {90000.0f, "1:00:00", "3600", "3600.0"}, // the fold of the hours shows in the total too
    };
    for (const Case& c : cases)
    {
        const TimeOfDay time(c.totalSeconds);
        FixedString<256> text;
        time.ToString(text);
        EXPECT_STREQ(c.clock, text) << c.totalSeconds;
        time.ToSecondsString(text, false);
        EXPECT_STREQ(c.wholeSeconds, text) << c.totalSeconds;
        time.ToSecondsString(text, true);
        EXPECT_STREQ(c.tenths, text) << c.totalSeconds;
    }
}

/*
 * Checks the conversion of file times and the current time into local calendar fields.
 * ScopedTimeZone fixes the zone first, because the result depends on it.
 */
#include "CorePlatform/Posix/PosixTimeSystem.h"

#include "Support/OutputCapture.h"
#include "Support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

TEST(PosixTimeSystemTest, FileTimeConvertsToLocalCalendarFields)
{
    OutputCapture capture;
    ScopedTimeZone zone("UTC");
    PosixTimeSystem times;
    // 5 March 2024 14:03:09.250 UTC, a Tuesday.
    const TimeSystem::FileTime fileTime = PosixTimeSystem::FileTimeFromUnix(1709647389, 250000000);
    SystemTime local;
    times.FileTimeToLocalTime(fileTime, local);
    EXPECT_EQ(local.year, 2024);
    EXPECT_EQ(local.month, 3);
    EXPECT_EQ(local.day, 5);
    // Days count from Sunday as 0, so Tuesday is 2.
    EXPECT_EQ(local.dayOfWeek, 2);
    EXPECT_EQ(local.hour, 14);
    EXPECT_EQ(local.minute, 3);
    EXPECT_EQ(local.second, 9);
    EXPECT_EQ(local.milliseconds, 250);
    EXPECT_TRUE(capture.IsClean());
}

TEST(PosixTimeSystemTest, FileTimeFollowsTheTimeZone)
{
    // POSIX zone strings count westwards, so JST-9 is nine hours ahead of UTC and the Unix epoch
    // falls at 9:00.
    ScopedTimeZone zone("JST-9");
    PosixTimeSystem times;
    SystemTime local;
    times.FileTimeToLocalTime(PosixTimeSystem::FileTimeFromUnix(0, 0), local);
    EXPECT_EQ(local.year, 1970);
    EXPECT_EQ(local.hour, 9);
}

TEST(PosixTimeSystemTest, LocalTimeIsNow)
{
    PosixTimeSystem times;
    SystemTime local;
    times.GetLocalTime(local);
    const time_t now = time(nullptr);
    tm expected{};
    localtime_r(&now, &expected);
    // Just year and month are compared, since the clock moves on between the two readings.
    EXPECT_EQ(local.year, expected.tm_year + 1900);
    EXPECT_EQ(local.month, expected.tm_mon + 1);
    EXPECT_GE(local.month, 1);
    EXPECT_LE(local.milliseconds, 999);
}

#include "Core/Time/SystemTime.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>

TEST(SystemTimeTest, MonthNames)
{
    OutputCapture capture;
    EXPECT_STREQ(SystemTime::MonthToString(1), "Jan");
    EXPECT_STREQ(SystemTime::MonthToString(3), "Mar");
    EXPECT_STREQ(SystemTime::MonthToString(12), "Dec");
    EXPECT_TRUE(capture.IsClean());
    EXPECT_STREQ(SystemTime::MonthToString(0), "???");
    EXPECT_STREQ(SystemTime::MonthToString(13), "???");
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false", "false"}));
}

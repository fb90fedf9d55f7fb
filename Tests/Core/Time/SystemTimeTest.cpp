#include "Core/Time/SystemTime.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>

TEST(SystemTimeTest, MonthNames)
{
    OutputCapture capture;
    EXPECT_STREQ("Jan", SystemTime::MonthToString(1));
    EXPECT_STREQ("Jun", SystemTime::MonthToString(6));
    EXPECT_STREQ("Dec", SystemTime::MonthToString(12));
    EXPECT_TRUE(capture.IsClean());
    EXPECT_STREQ("???", SystemTime::MonthToString(0));
    EXPECT_STREQ("???", SystemTime::MonthToString(13));
    EXPECT_EQ((std::vector<std::string>{"false", "false"}), capture.Asserts());
}

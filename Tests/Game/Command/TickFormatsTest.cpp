#include "Game/Command/TickFormats.h"

#include <gtest/gtest.h>

TEST(TickFormatsTest, ShortGamesCarryAnHourOfTicksAndLongGamesADay)
{
    EXPECT_EQ(IntFormatType::Range, g_shortGameTickFormat.type);
    EXPECT_EQ(-1, g_shortGameTickFormat.minValue);
    EXPECT_EQ(360000, g_shortGameTickFormat.maxValue);
    EXPECT_EQ(-1, g_shortGameTickFormat.defaultValue);
    EXPECT_EQ(60 * 60 * 100, g_shortGameTickFormat.maxValue);

    EXPECT_EQ(IntFormatType::Range, g_longGameTickFormat.type);
    EXPECT_EQ(-1, g_longGameTickFormat.minValue);
    EXPECT_EQ(24 * 60 * 60 * 100, g_longGameTickFormat.maxValue);
    EXPECT_EQ(-1, g_longGameTickFormat.defaultValue);
}

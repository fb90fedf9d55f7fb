/*
 * Checks the type names from number to text and back, and that the neighbours of the valid range 0
 * to 18 are reported instead of named.
 */
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertType.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(MajorAlertTypeTest, TheTypesAreNamedInTheWindowsOrderAndOtherNumbersAreNot)
{
    EXPECT_EQ(kMajorAlertTypeCount, 19);
    EXPECT_STREQ(ToString(MajorAlertType::FirstBlood), "FirstBlood");
    EXPECT_STREQ(ToString(MajorAlertType::QuestFinishedFailure), "QuestFinishedFailure");
    EXPECT_EQ(FromString<MajorAlertType>("LaneInhibitorMadeAlive"), MajorAlertType::LaneInhibitorMadeAlive);
    for (const int32_t value : {-1, 19})
    {
        // Made anew for each value, so that exactly one report belongs to it.
        OutputCapture capture;
        EXPECT_STREQ(ToString(static_cast<MajorAlertType>(value)), "") << value;
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"}) << value;
    }
}

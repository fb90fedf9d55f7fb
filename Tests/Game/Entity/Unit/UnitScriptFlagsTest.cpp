/*
 * Checks three script flags that are addressed by index, written in text with their count first,
 * and counted in the checksum. Reading demands exactly that count.
 */
#include "Game/Entity/Unit/UnitScriptFlags.h"

#include "Support/ArchiveRoundTrip.h"

#include <gtest/gtest.h>

#include <string>

TEST(UnitScriptFlagsTest, ThreeFlagsRoundTripAndCountInTheChecksum)
{
    UnitScriptFlags flags;
    // Starting from -1 shows that GetChecksum sets its argument instead of adding to it.
    int32_t checksum = -1;
    flags.GetChecksum(checksum);
    EXPECT_EQ(0, checksum);
    flags[0] = true;
    flags[2] = true;
    EXPECT_EQ(RoundTrip::Lines({"scriptFlagCount 3", "scriptFlag true", "scriptFlag false", "scriptFlag true"}),
              RoundTrip::Write(RoundTrip::Form::Text, flags));
    ExpectRoundTrip(flags);
    flags.GetChecksum(checksum);
    EXPECT_EQ(2, checksum);
}

TEST(UnitScriptFlagsTest, AnotherCountIsReportedAndReadsNoFlag)
{
    UnitScriptFlags flags;
    flags[1] = true;
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text, RoundTrip::Lines({"scriptFlagCount 2", "scriptFlag true", "scriptFlag true"}), flags);
    EXPECT_EQ((std::vector<std::string>{"scriptFlagCount does not have correct count. 2 specified but 3 required."}),
              result.errors);
    // The two flags offered are not taken, and the flag set beforehand survives.
    EXPECT_FALSE(flags[0]);
    EXPECT_TRUE(flags[1]);
    EXPECT_FALSE(flags[2]);
}

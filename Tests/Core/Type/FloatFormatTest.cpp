/*
 * Checks that FloatFormat values and their names map onto each other in both directions. A table
 * holds the formats in numeric order, and one test takes each row to its name and back. The other
 * test covers input outside the table, where some cases answer quietly and one also raises an
 * assertion.
 */
#include "Core/Type/FloatFormat.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct NameCase
{
    FloatFormat format;
    const char* name;
};

// A row's index must equal the numeric value of its format, so a new format belongs at the
// position of its own value.
const NameCase kNameCases[] = {
    {FloatFormat::Default, "Default"},
    {FloatFormat::Bits, "Bits"},
    {FloatFormat::PercentageZeroDecimal, "PercentageZeroDecimal"},
    {FloatFormat::PercentageOneDecimal, "PercentageOneDecimal"},
    {FloatFormat::PercentageTwoDecimal, "PercentageTwoDecimal"},
    {FloatFormat::PercentageThreeDecimal, "PercentageThreeDecimal"},
    {FloatFormat::PercentageZeroDecimalWithSign, "PercentageZeroDecimalWithSign"},
    {FloatFormat::PercentageOneDecimalWithSign, "PercentageOneDecimalWithSign"},
    {FloatFormat::PercentageTwoDecimalWithSign, "PercentageTwoDecimalWithSign"},
    {FloatFormat::PercentageThreeDecimalWithSign, "PercentageThreeDecimalWithSign"},
    {FloatFormat::Floor, "Floor"},
    {FloatFormat::FloorWithSign, "FloorWithSign"},
    {FloatFormat::Roof, "Roof"},
    {FloatFormat::RoofWithSign, "RoofWithSign"},
    {FloatFormat::RoundZeroDecimal, "RoundZeroDecimal"},
    {FloatFormat::RoundZeroDecimalWithSign, "RoundZeroDecimalWithSign"},
    {FloatFormat::RoundOneDecimal, "RoundOneDecimal"},
    {FloatFormat::RoundOneDecimalWithSign, "RoundOneDecimalWithSign"},
    {FloatFormat::RoundTwoDecimal, "RoundTwoDecimal"},
    {FloatFormat::RoundTwoDecimalWithSign, "RoundTwoDecimalWithSign"},
    {FloatFormat::RoundThreeDecimal, "RoundThreeDecimal"},
    {FloatFormat::RoundThreeDecimalWithSign, "RoundThreeDecimalWithSign"},
};
}

TEST(FloatFormatTest, NamesInTableOrder)
{
    // A fatal check, because the loop below indexes the table up to kFloatFormatCount and would
    // read past its end if the table were shorter.
    ASSERT_EQ(static_cast<size_t>(kFloatFormatCount), std::size(kNameCases));
    for (int32_t i = 0; i < kFloatFormatCount; ++i)
    {
        const NameCase& c = kNameCases[i];
        EXPECT_EQ(i, static_cast<int32_t>(c.format));
        EXPECT_STREQ(c.name, FloatFormatToString(c.format));
        EXPECT_EQ(c.format, FloatFormatFromString(c.name));
    }
}

TEST(FloatFormatTest, UnknownNamesAndValues)
{
    OutputCapture capture;
    // Names are matched with their case: "Default" is known, "default" is not.
    EXPECT_EQ(FloatFormat::Invalid, FloatFormatFromString("default"));
    EXPECT_EQ(FloatFormat::Invalid, FloatFormatFromString(""));
    EXPECT_EQ(FloatFormat::Invalid, FloatFormatFromString("Invalid"));
    EXPECT_STREQ("", FloatFormatToString(FloatFormat::Invalid));
    EXPECT_TRUE(capture.IsClean());
    // The 22 rows of the table take the values 0 to 21, so 22 is the first value past them.
    EXPECT_STREQ("", FloatFormatToString(static_cast<FloatFormat>(22)));
    EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
}

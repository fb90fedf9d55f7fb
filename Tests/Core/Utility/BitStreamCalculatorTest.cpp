/*
 * Checks how many bits hold an offset from the minimum, from 0 for a single value up to the full
 * 32.
 */
#include "Core/Utility/BitStreamCalculator.h"

#include <gtest/gtest.h>

#include <climits>

TEST(BitStreamCalculatorTest, BitsRequiredCoversTheInclusiveRange)
{
    struct Case
    {
        int32_t minValue;
        int32_t maxValue;
        uint32_t bits;
    };
    // 0..256 has 257 values, one too many for 8 bits; the span of INT_MIN..INT_MAX does not fit
    // int32_t.
    const Case cases[] = {
        {0, 0, 0},
        {5, 5, 0},
        {0, 1, 1},
        {0, 255, 8},
        {0, 256, 9},
        {-1, 1, 2},
        {-1, 360000, 19},
        {-1, 8640000, 24},
        {INT_MIN, INT_MAX, 32},
        {-1, INT_MAX, 32},
        {INT_MIN, INT_MIN + 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bits, BitStreamCalculator::BitsRequired(c.minValue, c.maxValue))
            << c.minValue << ".." << c.maxValue;
}

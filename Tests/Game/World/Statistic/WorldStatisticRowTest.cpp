/*
 * Checks that the checksum a statistics row keeps follows the writes to its values, by comparing
 * it with a sum worked out anew.
 */
#include "Game/World/Statistic/WorldStatisticRow.h"

#include "Core/Type/Checksum.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// Adds up one checksum per value, wrapping on overflow as unsigned numbers do.
uint32_t FreshSum(const WorldStatisticRow& row)
{
    uint32_t sum = 0;
    for (int32_t i = 0; i < kWorldStatisticTypeCount; ++i)
        sum += ComputeFletcher32(row[static_cast<WorldStatisticType>(i)]);
    return sum;
}
} // namespace

TEST(WorldStatisticRowTest, EveryValueMovesTheKeptSumAndACopyAnswersForItsOwnValues)
{
    WorldStatisticRow row;
    uint32_t previous = row.GetChecksum();
    EXPECT_EQ(previous, FreshSum(row));
    for (int32_t i = 0; i < kWorldStatisticTypeCount; ++i)
    {
        const WorldStatisticType statistic = static_cast<WorldStatisticType>(i);
        // Minus zero equals zero as a number, but not in the sum.
        for (float value : {-0.0f, 1.0f + static_cast<float>(i)})
        {
            // Minus zero differs from zero in its sign bit alone, and 1 + i then gives each
            // statistic a value of its own.
            row[statistic] = value;
            const uint32_t now = row.GetChecksum();
            EXPECT_NE(now, previous) << ToString(statistic) << " " << value;
            EXPECT_EQ(now, FreshSum(row)) << ToString(statistic);
            previous = now;
        }
    }

    WorldStatisticRow copy = row;
    // Writing to the copy must leave the sum of the row it came from as it was.
    copy[WorldStatisticType::HeroKills] += 1.0f;
    EXPECT_EQ(copy.GetChecksum(), FreshSum(copy));
    EXPECT_NE(copy.GetChecksum(), row.GetChecksum());
    // Assignment replaces the changed value and the kept sum together.
    copy = row;
    EXPECT_EQ(copy.GetChecksum(), row.GetChecksum());
}

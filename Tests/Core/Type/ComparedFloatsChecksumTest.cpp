#include "Core/Type/ComparedFloatsChecksum.h"

#include "Core/Type/Checksum.h"
#include "Core/Type/KeptChecksum.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace
{
struct Timers
{
    float first = 0.0f;
    float second = 0.0f;
    float third = 0.0f;
    ComparedFloatsChecksum<3> kept;

    uint32_t Fresh() const { return ComputeFletcher32(first) + ComputeFletcher32(second) + ComputeFletcher32(third); }
    uint32_t Checksum() const { return kept.Get(first, second, third); }
};
} // namespace

// Builds with assertions also check every kept sum against a fresh one, and fail the program on a
// difference; the others answer the kept sum, which must then be the fresh one.
TEST(ComparedFloatsChecksumTest, EachValueThatMovesIsSummedAgainAndTheOthersKeepTheirTerms)
{
    struct Step
    {
        float first;
        float second;
        float third;
    };
    const Step steps[] = {
        {0.0f, 0.0f, 0.0f},
        {0.25f, 0.0f, 0.0f},
        {0.5f, 0.0f, 0.0f},
        {0.5f, 1.0f, 0.0f},
        {0.5f, 1.0f, 0.0f},
        {0.75f, 0.0f, 3.0f},
        // Zero and minus zero compare equal as numbers but sum differently, as do two NaNs.
        {0.75f, -0.0f, 3.0f},
        {std::bit_cast<float>(0x7FC00000u), -0.0f, 3.0f},
        {std::bit_cast<float>(0x7FC00001u), -0.0f, 3.0f},
        {0.0f, 0.0f, 0.0f},
    };
    const int32_t staleBefore = KeptChecksum::StaleCount();
    Timers timers;
    for (const Step& step : steps)
    {
        timers.first = step.first;
        timers.second = step.second;
        timers.third = step.third;
        EXPECT_EQ(timers.Checksum(), timers.Fresh()) << "step " << &step - steps;
    }
    // A record whose values are set before its first sum.
    Timers set;
    set.second = 2.0f;
    EXPECT_EQ(set.Checksum(), set.Fresh());
    EXPECT_EQ(KeptChecksum::StaleCount(), staleBefore);
}

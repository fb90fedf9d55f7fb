#include "Core/Type/ComparedChecksum.h"

#include "Core/Type/Checksum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{
// A part of two values, each summed by its Fletcher-32 term, with a count of the sums worked out.
struct ComparedPart
{
    float speed = 0.0f;
    int32_t count = 0;
    mutable int32_t computed = 0;
    ComparedChecksum<float, int32_t> kept;

    uint32_t Fresh() const { return ComputeFletcher32(speed) + ComputeFletcher32(count); }
    uint32_t Checksum() const
    {
        return kept.Get(
            [this] {
                ++computed;
                return Fresh();
            },
            speed, count);
    }
};
} // namespace

TEST(ComparedChecksumTest, AnyChangeOfAValuesBitsIsSummedAgainAndTheSumIsKeptInBetween)
{
    ComparedPart part;
    struct Step
    {
        float speed;
        int32_t count;
        bool changed;
    };
    // Zero and minus zero compare equal as numbers but sum differently.
    const Step steps[] = {{0.0f, 0, true},   {0.0f, 0, false}, {-0.0f, 0, true},
                          {-0.0f, 0, false}, {-0.0f, 1, true}, {2.5f, 1, true}};
    for (const Step& step : steps)
    {
        part.speed = step.speed;
        part.count = step.count;
        EXPECT_EQ(part.Checksum(), part.Fresh());
#ifdef NDEBUG
        // Only the steps that changed a value so far were summed.
        EXPECT_EQ(part.computed, std::count_if(steps, &step + 1, [](const Step& each) { return each.changed; }));
#else
        // Builds with assertions check every kept sum against the state.
        EXPECT_EQ(part.computed, &step - steps + 1);
#endif
    }
    EXPECT_NE(ComputeFletcher32(0.0f), ComputeFletcher32(-0.0f));
}

TEST(ComparedChecksumTest, AValueSummedButNotComparedIsReportedInABuildWithAssertions)
{
    // The sum reads count, but only speed is compared.
    float speed = 1.0f;
    int32_t count = 1;
    ComparedChecksum<float> kept;
    const auto checksum = [&] {
        return kept.Get([&] { return ComputeFletcher32(speed) + static_cast<uint32_t>(count); }, speed);
    };
    EXPECT_EQ(checksum(), ComputeFletcher32(1.0f) + 1u);
    count = 2;
#ifdef NDEBUG
    EXPECT_EQ(checksum(), ComputeFletcher32(1.0f) + 1u);
#else
    // In a process of its own, since a stale sum fails every test program it happens in.
    EXPECT_EXIT(
        {
            const int32_t before = KeptChecksum::StaleCount();
            const bool fresh = checksum() == ComputeFletcher32(1.0f) + 2u;
            std::exit(fresh && KeptChecksum::StaleCount() == before + 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
#endif
}

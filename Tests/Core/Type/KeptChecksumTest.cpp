/*
 * Checks a checksum that is kept until its owner marks a change. The results differ by build: with
 * NDEBUG a kept sum is trusted, otherwise each one is compared with the state again.
 */
#include "Core/Type/KeptChecksum.h"

#include "Support/CountedKeptSum.h"
#include "Support/ExpectOneStaleReport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
using SummedPart = CountedKeptSum<KeptChecksum>;
} // namespace

TEST(KeptChecksumTest, EachMarkedChangeIsSummedAgainAndTheSumIsKeptInBetween)
{
    SummedPart part;
    struct Step
    {
        uint32_t value;
        bool marked;
    };
    // Three of the five steps are marked. The last one sums to 0, which must still count as a
    // known sum.
    const Step steps[] = {{7u, true}, {7u, false}, {0xFFFFFFFFu, true}, {0xFFFFFFFFu, false}, {0u, true}};
    for (const Step& step : steps)
    {
        part.value = step.value;
        if (step.marked)
            part.kept.MarkChanged();
        EXPECT_EQ(part.Checksum(), step.value);
        EXPECT_TRUE(part.kept.IsKnown());
    }
#ifdef NDEBUG
    // Once for each mark: the unmarked calls answer the kept sum.
    EXPECT_EQ(part.computed, 3);
#else
    // Builds with assertions check every kept sum against the state.
    EXPECT_EQ(part.computed, 5);
#endif
}

TEST(KeptChecksumTest, AChangeLeftUnmarkedIsReportedAndSummedAfreshInABuildWithAssertions)
{
    SummedPart part;
    part.value = 1u;
    EXPECT_EQ(part.Checksum(), 1u);
    part.value = 2u;
#ifdef NDEBUG
    EXPECT_EQ(part.Checksum(), 1u);
#else
    // Asking twice shows that the fresh sum replaces the stale one, so the second call reports
    // nothing.
    ExpectOneStaleReport([&part] { return part.Checksum() == 2u && part.Checksum() == 2u; });
#endif
}

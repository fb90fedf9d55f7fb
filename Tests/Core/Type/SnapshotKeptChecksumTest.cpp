#include "Core/Type/SnapshotKeptChecksum.h"

#include "Core/Type/Checksum.h"
#include "Core/Type/SummedWordTerms.h"
#include "Core/Type/SummedWords.h"
#include "Support/ExpectOneStaleReport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// A part whose sum is 3 x count + the Fletcher-32 of value; the copy holds the value only when
// asked to, which is how a copy that misses a value shows.
struct CopiedPart
{
    int32_t count = 0;
    float value = 0.0f;
    bool copiesValue = true;
    mutable int32_t computed = 0;
    SnapshotKeptChecksum<2> kept;

    template <typename Sink>
    void AddValues(Sink& sink) const
    {
        sink.Add(count, 3u);
        sink.Add(copiesValue ? value : 0.0f);
    }

    uint32_t Fresh() const { return 3u * static_cast<uint32_t>(count) + ComputeFletcher32(value); }

    uint32_t Checksum() const
    {
        SummedWords<2> current;
        AddValues(current);
        SummedWordTerms<2> terms;
        AddValues(terms);
        return kept.Get(current, terms, [this] {
            ++computed;
            return Fresh();
        });
    }
};
} // namespace

TEST(SnapshotKeptChecksumTest, TheKeptSumFollowsChangedValuesByTheirTermsAlone)
{
    CopiedPart part;
    struct Step
    {
        int32_t count;
        float value;
    };
    // Wrapping counts and the float's sign bit among them.
    const Step steps[] = {{0, 0.0f},   {0, 0.0f},           {5, 0.0f},           {5, -0.0f},
                          {-7, 1.25f}, {2147483647, 1.25f}, {2147483647, 1.25f}, {0, 0.0f}};
    for (const Step& step : steps)
    {
        part.count = step.count;
        part.value = step.value;
        EXPECT_EQ(part.Checksum(), part.Fresh()) << step.count << " " << step.value;
    }
#ifdef NDEBUG
    // Only the first call sums the state; the changes move the kept sum.
    EXPECT_EQ(part.computed, 1);
#else
    // Builds with assertions check every kept sum against the state.
    EXPECT_EQ(part.computed, 8);
#endif
}

TEST(SnapshotKeptChecksumTest, AValueTheCopyMissesIsReportedInABuildWithAssertions)
{
    CopiedPart part;
    part.copiesValue = false;
    const uint32_t before = part.Checksum();
    part.value = 2.0f;
#ifdef NDEBUG
    EXPECT_EQ(part.Checksum(), before);
#else
    ExpectOneStaleReport([&part, before] {
        return part.Checksum() == part.Fresh() && part.Checksum() == part.Fresh() && part.Fresh() != before;
    });
#endif
}

#include "Core/Type/KeptPartsChecksum.h"

#include "Core/Type/KeptChecksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Support/CountedKeptSum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace
{
using Part = CountedKeptSum<PartKeptChecksum>;

struct Whole
{
    static constexpr int32_t kPartCount = 3;

    Whole()
    {
        for (int32_t i = 0; i < kPartCount; ++i)
            sum.Join(parts[i].kept, static_cast<std::size_t>(i));
    }

    uint32_t Checksum() const
    {
        return sum.Get([this] { return parts[0].Checksum(); }, [this] { return parts[1].Checksum(); },
                       [this] { return parts[2].Checksum(); });
    }
    // The part's value, marked, and the whole summed with it.
    uint32_t Set(int32_t part, uint32_t value)
    {
        parts[part].value = value;
        parts[part].kept.MarkChanged();
        return Checksum();
    }
    uint32_t Fresh() const { return parts[0].value + parts[1].value + parts[2].value; }
    int32_t Computed() const { return parts[0].computed + parts[1].computed + parts[2].computed; }

    Part parts[kPartCount];
    KeptPartsChecksum<kPartCount> sum;
};

enum class Change
{
    None,
    Mark,
    Keep,
    Assign,
};
} // namespace

// Each way a part's kept sum changes reaches the whole; an unchanged whole reads no part again.
TEST(KeptPartsChecksumTest, EachPartsChangeIsSummedAgainAndTheOthersAreNotRead)
{
    struct Step
    {
        int32_t part;
        uint32_t value;
        Change change;
    };
    const Step steps[] = {
        {0, 7u, Change::Mark},    {0, 7u, Change::None},  {1, 0xFFFFFFFFu, Change::Keep},
        {2, 12u, Change::Assign}, {2, 12u, Change::None}, {1, 0x80000000u, Change::Mark},
        {0, 0u, Change::Keep},    {2, 5u, Change::Mark},
    };
    Whole whole;
    EXPECT_EQ(whole.Checksum(), 0u);
    for (const Step& step : steps)
    {
        SCOPED_TRACE(&step - steps);
        Part& part = whole.parts[step.part];
        part.value = step.value;
        switch (step.change)
        {
        case Change::None:
            break;
        case Change::Mark:
            part.kept.MarkChanged();
            break;
        case Change::Keep:
            part.kept.Keep(step.value);
            break;
        case Change::Assign:
        {
            // The kept sum of an equal state elsewhere.
            Part same;
            same.value = step.value;
            same.Checksum();
            part.kept = same.kept;
            break;
        }
        }
        const int32_t computedBefore = whole.Computed();
        EXPECT_EQ(whole.Checksum(), whole.Fresh());
#ifdef NDEBUG
        // Only a marked part is summed, and only the one whose sum was not kept from its change.
        const int32_t expected = step.change == Change::Mark ? 1 : 0;
        EXPECT_EQ(whole.Computed() - computedBefore, expected);
#else
        // Builds with assertions read the changed part as its slot is summed again, then check every
        // part.
        const int32_t expected = Whole::kPartCount + (step.change == Change::None ? 0 : 1);
        EXPECT_EQ(whole.Computed() - computedBefore, expected);
#endif
    }
}

TEST(KeptPartsChecksumTest, AChangeLeftUnmarkedIsReportedAndSummedAfreshInABuildWithAssertions)
{
    Whole whole;
    EXPECT_EQ(whole.Set(1, 4u), 4u);
    whole.parts[1].value = 9u;
#ifdef NDEBUG
    EXPECT_EQ(whole.Checksum(), 4u);
#else
    // The part's kept sum and the whole's total are each reported once.
    EXPECT_EXIT(
        {
            const int32_t before = KeptChecksum::StaleCount();
            const bool fresh = whole.Checksum() == 9u && whole.Checksum() == 9u;
            std::exit(fresh && KeptChecksum::StaleCount() == before + 2 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
#endif
}

// A copy of a part made outside the whole joins none: its marks reach nothing of the original's
// whole, which still answers its own parts.
TEST(KeptPartsChecksumTest, ACopiedPartJoinsNoWhole)
{
    Whole whole;
    EXPECT_EQ(whole.Set(0, 3u), 3u);
    EXPECT_TRUE(whole.parts[0].kept.IsInWhole());
    Part copy = whole.parts[0];
    EXPECT_FALSE(copy.kept.IsInWhole());
    EXPECT_EQ(copy.Checksum(), 3u);
    const int32_t computedBefore = whole.Computed();
    copy.value = 8u;
    copy.kept.MarkChanged();
    EXPECT_EQ(copy.Checksum(), 8u);
    EXPECT_EQ(whole.Checksum(), 3u);
#ifdef NDEBUG
    EXPECT_EQ(whole.Computed(), computedBefore);
#else
    EXPECT_EQ(whole.Computed() - computedBefore, Whole::kPartCount);
#endif
}

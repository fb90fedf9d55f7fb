/*
 * Checks the round-trip helpers themselves with a record of one int and one float. The first tests
 * pin the exact output of each form and the reports and checksum of a crafted read; the last feeds
 * in a record whose read order is wrong and expects the helper to fail.
 */
#include "Support/ArchiveRoundTrip.h"

#include "Core/Archive/ArchiveFieldIo.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{
struct RoundTripPair : public Archivable
{
    int32_t first = 0;
    float second = 0.0f;
    bool operator==(const RoundTripPair& rhs) const { return first == rhs.first && second == rhs.second; }
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("first", first);
        io.Float("second", second);
    }
};

// Reads its fields in another order than it writes them.
struct Swapped : public RoundTripPair
{
    // In the binary form, which carries no labels, the bytes of 1 land in second and those of 2.0f
    // in first, as 1073741824.
    void Read(Archive& archive) override
    {
        archive.ReadFloat("second", second);
        archive.ReadInt("first", first);
    }
};
}

TEST(ArchiveRoundTripTest, EachFormWritesWhatItReadsBack)
{
    RoundTripPair pair;
    pair.first = -3;
    pair.second = 0.5f;
    EXPECT_EQ(RoundTrip::Lines({"first -3", "second 0.5"}), RoundTrip::Write(RoundTrip::Form::Text, pair));
    // 0.5f has exponent field 126 and a zero mantissa, so its bits are 126 * 2^23 = 1056964608.
    EXPECT_EQ(RoundTrip::Lines({"first -3", "second 1056964608"}),
              RoundTrip::Write(RoundTrip::Form::TextFloatBits, pair));
    EXPECT_EQ(8u, RoundTrip::Write(RoundTrip::Form::Binary, pair).size());
    ExpectRoundTrip(pair);
    pair.second = 0.1f;
    // 0.1f may round in decimal, so false drops the equality and checksum checks for that form
    // only.
    ExpectRoundTrip(pair, false);
}

TEST(ArchiveRoundTripTest, ReadGivesReportsWithoutLocationAndTheChecksum)
{
    RoundTripPair pair;
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"first 7", "other 1"}), pair);
    EXPECT_EQ(7, pair.first);
    EXPECT_EQ(7, result.checksum);
    EXPECT_EQ((std::vector<std::string>{"Read line failure. Mismatched labels.\n\nNeeded: second\nFound:  other"}),
              result.errors);
    // The mismatched line is consumed too, so consumedAll alone doesn't reveal a wrong label.
    EXPECT_TRUE(result.consumedAll);
}

TEST(ArchiveRoundTripTest, ARecordThatReadsOtherwiseThanItWritesFails)
{
    Swapped swapped;
    swapped.first = 1;
    swapped.second = 2.0f;
    testing::TestPartResultArray failures;
    {
        // The scope must close before the count is checked, so that a failure there reaches the
        // real reporter.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        ExpectRoundTrip(swapped, [](const Swapped& a, const Swapped& b) { return a == b; });
    }
    EXPECT_GT(failures.size(), 0);
}
#include "Core/Archive/ArchiveFieldIo.h"

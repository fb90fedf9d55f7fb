/*
 * Checks the tile rows that a detection range derives from its radius, the table that hands out
 * ranges by radius, and the reading and writing of a range. The radius is the only value stored;
 * the rows follow from it, so they are compared again after a read.
 */
#include "Game/World/Detect/DetectRange.h"

#include "Game/World/Detect/DetectRanges.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A range's rows as (startX, y, count) triples.
std::vector<std::vector<int32_t>> RowsOf(const DetectRange& range)
{
    std::vector<std::vector<int32_t>> rows;
    for (const DetectRangeRow& row : range.Rows())
        rows.push_back({row.startX, row.y, row.count});
    return rows;
}

// A record holding one range under the label "radius".
class RangeRecord : public Archivable
{
public:
    void Read(Archive& archive) override { range.Read(archive, "radius"); }
    void Write(Archive& archive) override { range.Write(archive, "radius"); }
    // Differs from the 5 that is written, so a 5 found after reading must come from the archive.
    DetectRange range{3};
};
} // namespace

TEST(DetectRangeTest, RowsHoldExactlyTheTilesWithinTheRadius)
{
    EXPECT_EQ(RowsOf(DetectRange(0)), (std::vector<std::vector<int32_t>>{{0, 0, 1}}));
    EXPECT_EQ(RowsOf(DetectRange(1)), (std::vector<std::vector<int32_t>>{{0, -1, 1}, {-1, 0, 3}, {0, 1, 1}}));
    const DetectRange fourteen(14);
    // One row for each y from -14 to 14, so 2 * 14 + 1 = 29, and row 14 is the one through the
    // centre.
    ASSERT_EQ(fourteen.Rows().Count(), 29);
    EXPECT_EQ(RowsOf(fourteen)[0], (std::vector<int32_t>{0, -14, 1}));
    EXPECT_EQ(RowsOf(fourteen)[14], (std::vector<int32_t>{-14, 0, 29}));
    for (int32_t radius = 0; radius <= kMaxDetectVisionRadius; ++radius)
    {
        const DetectRange range(radius);
        for (const DetectRangeRow& row : range.Rows())
        {
            SCOPED_TRACE(radius);
            // The row's first tile lies within the circle and the one before it outside. For
            // radius 5 and y = 3, startX is -4: 16 + 9 = 25 fits, while 25 + 9 = 34 does not.
            // Mirrored about x = 0 that makes 1 + 2 * 4 = 9 tiles.
            EXPECT_LE(row.startX * row.startX + row.y * row.y, radius * radius);
            const int32_t outside = row.startX - 1;
            EXPECT_GT(outside * outside + row.y * row.y, radius * radius);
            EXPECT_EQ(row.count, 1 - 2 * row.startX);
        }
    }
}

TEST(DetectRangeTest, TheWorldsTableAnswersEveryRadiusUpToFifteenAndNoneBeyond)
{
    const DetectRanges ranges;
    for (int32_t radius = 0; radius <= kMaxDetectVisionRadius; ++radius)
        EXPECT_EQ(ranges.GetRange(radius)->Radius(), radius);
    OutputCapture capture;
    // Each miss gives null and one assert of its own, hence the same text twice below.
    EXPECT_EQ(ranges.GetRange(16), nullptr);
    EXPECT_EQ(ranges.GetRange(-1), nullptr);
    EXPECT_EQ(capture.Asserts(), (Strings{"_detectRanges.IsIndexValid(radius)", "_detectRanges.IsIndexValid(radius)"}));
}

TEST(DetectRangeTest, ARadiusReadBeyondTheVisionBitmapIsRefused)
{
    RangeRecord record;
    record.range.SetRadius(5);
    // The binary form is the radius as four bytes, lowest first.
    ExpectWrittenForms(record, {"radius 5"}, "05000000");
    RangeRecord read;
    EXPECT_TRUE(
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Write(RoundTrip::Form::Text, record), read).IsClean());
    // Reading has to rebuild the rows too, not just replace the radius.
    EXPECT_EQ(RowsOf(read.range), RowsOf(DetectRange(5)));
    int32_t checksum = 0;
    read.range.GetChecksum(checksum);
    EXPECT_EQ(checksum, 5);

    for (const char* radius : {"16", "-1"})
    {
        const RoundTrip::ReadResult result =
            RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({std::string("radius ") + radius}), read);
        EXPECT_EQ(result.errors,
                  Strings{std::string("radius out of range. ") + radius + " read but only 0 to 15 allowed."});
        // A refused radius leaves the range as the earlier read made it: radius 5 with 2 * 5 + 1 =
        // 11 rows.
        EXPECT_EQ(read.range.Radius(), 5);
        EXPECT_EQ(read.range.Rows().Count(), 11);
    }
}

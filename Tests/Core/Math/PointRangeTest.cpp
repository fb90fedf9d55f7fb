/*
 * These tests fix how an integer cell range, stored as its lowest corner and a size in cells, is
 * built, queried, intersected, checksummed and archived. Results go through one helper that
 * compares both stored parts. An OutputCapture created ahead of the calls collects the text of
 * failed assertions, so a test can tell a quiet result from a reported one, and it has to be alive
 * before the call it watches.
 */
#include "Core/Math/PointRange.h"

#include "Support/OutputCapture.h"
#include "Support/VectorRecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
::testing::AssertionResult IsRange(const Point& anchor, const Size& size, const PointRange& range)
{
    // On a mismatch the helper prints the actual fields, because EXPECT_TRUE alone would show only
    // that the comparison was false.
    if (range.anchor == anchor && range.size == size)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "anchor (" << range.anchor.x << ", " << range.anchor.y << ") size ("
                                         << range.size.width << ", " << range.size.height << ")";
}

TEST(PointRangeTest, FromCentreAndRadius)
{
    OutputCapture capture;
    // The side is 2 * radius + 1, so radius 0 is the single centre cell, and radius 2 about 5
    // covers 3 to 7, which is 5 cells.
    EXPECT_TRUE(IsRange(Point(5, 5), Size(1, 1), PointRange::FromCentreAndRadius(Point(5, 5), 0)));
    EXPECT_TRUE(IsRange(Point(3, 3), Size(5, 5), PointRange::FromCentreAndRadius(Point(5, 5), 2)));
    EXPECT_TRUE(capture.IsClean());

    // The list must hold the radius condition alone. A size of 2 * -1 + 1 = -1 handed on to the
    // constructor would add its two size conditions.
    PointRange::FromCentreAndRadius(Point(5, 5), -1);
    EXPECT_EQ(std::vector<std::string>{"_radius >= 0"}, capture.Asserts());
}

TEST(PointRangeTest, FromCornersAndMax)
{
    OutputCapture capture;
    // The higher corner comes first, and both corners belong to the range: 7 - 2 + 1 = 6 columns
    // and 4 - 1 + 1 = 4 rows. Max gives back the last cell inside, not one past it.
    const PointRange range = PointRange::FromCorners(Point(7, 4), Point(2, 1));
    EXPECT_TRUE(IsRange(Point(2, 1), Size(6, 4), range));
    EXPECT_EQ(Point(7, 4), range.Max());
    EXPECT_TRUE(IsRange(Point(3, 3), Size(1, 1), PointRange::FromCorners(Point(3, 3), Point(3, 3))));
    EXPECT_TRUE(capture.IsClean());

    // Corners given the wrong way round make an empty size.
    PointRange::FromCorners(Point(2, 1), Point(7, 1));
    // The width is 2 - 7 + 1 = -4 while the height is 1 - 1 + 1 = 1, so only the width is
    // reported.
    EXPECT_EQ(std::vector<std::string>{"size.width > 0"}, capture.Asserts());
}

TEST(PointRangeTest, ConstructorAssertsSize)
{
    OutputCapture capture;
    PointRange(Point(0, 0), Size(0, -1));
    // Both conditions are checked even when the first one fails, with width ahead of height. Zero
    // counts as invalid just as a negative size does.
    EXPECT_EQ((std::vector<std::string>{"size.width > 0", "size.height > 0"}), capture.Asserts());
}

TEST(PointRangeTest, ContainsAndLiesWithin)
{
    // The range covers x 2 to 5 and y 3 to 4. The rejected points each lie one cell outside it: x
    // 6, y 5 and x 1.
    const PointRange range(Point(2, 3), Size(4, 2));
    EXPECT_TRUE(range.Contains(Point(2, 3)));
    EXPECT_TRUE(range.Contains(Point(5, 4)));
    EXPECT_FALSE(range.Contains(Point(6, 4)));
    EXPECT_FALSE(range.Contains(Point(5, 5)));
    EXPECT_FALSE(range.Contains(Point(1, 3)));

    EXPECT_TRUE(range.LiesWithin(PointRange(Point(0, 0), Size(10, 10))));
    EXPECT_TRUE(range.LiesWithin(range));
    // This outer range starts at x 3 and so misses column 2. The next one ends at x 4 and misses
    // column 5.
    EXPECT_FALSE(range.LiesWithin(PointRange(Point(3, 0), Size(10, 10))));
    EXPECT_FALSE(range.LiesWithin(PointRange(Point(0, 0), Size(5, 10))));
}

TEST(PointRangeTest, IntersectOfOverlappingRanges)
{
    const PointRange range(Point(0, 0), Size(10, 10));
    // The anchor and size are the expected overlap with cells 0 to 9 on both axes. In the first
    // case x 5 to 14 leaves 5 to 9, 5 cells, and y 3 to 6 fits whole, 4 cells.
    const struct
    {
        PointRange other;
        Point anchor;
        Size size;
    } cases[] = {
        {PointRange(Point(5, 3), Size(10, 4)), Point(5, 3), Size(5, 4)},
        {PointRange(Point(2, 2), Size(3, 3)), Point(2, 2), Size(3, 3)},
        {PointRange(Point(-5, -5), Size(20, 20)), Point(0, 0), Size(10, 10)},
        {PointRange(Point(9, 9), Size(5, 5)), Point(9, 9), Size(1, 1)},
        {PointRange(Point(-3, 4), Size(4, 2)), Point(0, 4), Size(1, 2)},
    };
    for (const auto& c : cases)
    {
        OutputCapture capture;
        // Intersect changes the object it is called on, so each case works on a fresh copy.
        PointRange intersection = range;
        EXPECT_TRUE(intersection.Intersect(c.other));
        EXPECT_TRUE(IsRange(c.anchor, c.size, intersection)) << c.other.anchor.x << "," << c.other.anchor.y;
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST(PointRangeTest, IntersectOfSeparateRangesAnswersFalseAndCutsOnlyTheOverlappingAxis)
{
    const PointRange range(Point(0, 0), Size(10, 10));
    // A false answer does not mean the range was left alone. The second case starts at x 10, one
    // past the last column 9, so touching is not overlapping. The third covers y -6 to -1, so y
    // keeps its 10 rows while x is cut to 2 to 4. The fourth is apart on both axes and changes
    // nothing.
    const struct
    {
        PointRange other;
        Point anchor;
        Size size;
    } cases[] = {
        // Apart along x: x keeps its extent, y is cut to the shared rows.
        {PointRange(Point(20, 2), Size(5, 5)), Point(0, 2), Size(10, 5)},
        {PointRange(Point(10, 0), Size(5, 10)), Point(0, 0), Size(10, 10)},
        {PointRange(Point(2, -6), Size(3, 6)), Point(2, 0), Size(3, 10)},
        {PointRange(Point(-8, 20), Size(3, 3)), Point(0, 0), Size(10, 10)},
    };
    for (const auto& c : cases)
    {
        OutputCapture capture;
        PointRange intersection = range;
        EXPECT_FALSE(intersection.Intersect(c.other));
        EXPECT_TRUE(IsRange(c.anchor, c.size, intersection)) << c.other.anchor.x << "," << c.other.anchor.y;
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST(PointRangeTest, ChecksumSumsAnchorAndSizeTerms)
{
    const PointRange range(Point(3, -7), Size(12, 5));
    // The non-zero start value shows that GetChecksum overwrites its argument and does not add to
    // it.
    int32_t checksum = 123;
    range.GetChecksum(checksum);
    const int32_t anchorValues[2] = {3, -7};
    const int32_t sizeValues[2] = {12, 5};
    // Anchor and size are checksummed as two separate pairs and the results added. The cast brings
    // the sum into the signed type of the output argument.
    EXPECT_EQ(static_cast<int32_t>(ComputeFletcher32(anchorValues, 2) + ComputeFletcher32(sizeValues, 2)), checksum);

    // Every field counts, and the anchor and size do not trade places.
    const PointRange changed[] = {PointRange(Point(4, -7), Size(12, 5)), PointRange(Point(3, -6), Size(12, 5)),
                                  PointRange(Point(3, -7), Size(13, 5)), PointRange(Point(3, -7), Size(12, 6)),
                                  PointRange(Point(12, 5), Size(3, 7))};
    // The last entry swaps the two pairs, with 7 in place of -7 because a size must be positive.
    for (const PointRange& other : changed)
    {
        int32_t otherChecksum = 0;
        other.GetChecksum(otherChecksum);
        EXPECT_NE(checksum, otherChecksum);
    }
}

TEST(PointRangeTest, ArchiveRoundTrip)
{
    PointRange range(Point(-4, 9), Size(3, 8));
    VectorRecordingArchive archive;
    range.Write(archive);
    // This has to stop the test on failure, since the next lines index both entries.
    ASSERT_EQ(2u, archive.Entries().size());
    EXPECT_EQ("anchor", archive.Entries()[0].label);
    EXPECT_EQ("-4 9", archive.Entries()[0].value);
    EXPECT_EQ("size", archive.Entries()[1].label);
    EXPECT_EQ("3 8", archive.Entries()[1].value);

    // The default range holds none of the written values, so a match can only come from Read.
    PointRange restored;
    restored.Read(archive);
    EXPECT_TRUE(IsRange(Point(-4, 9), Size(3, 8), restored));
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(archive.MissedLabels().empty());
}
}

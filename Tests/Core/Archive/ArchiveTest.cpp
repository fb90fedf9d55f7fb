#include "Core/Archive/Archive.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

namespace
{
struct ElementCountCase
{
    const char* name;
    ElementCountOptions options;
    int32_t count;
    std::vector<std::string> labels;
};
}

TEST(ArchiveTest, ElementCountFormsRoundTrip)
{
    const ElementCountCase cases[] = {
        {"plain", {}, 7, {"itemCount"}},
        {"zero flag, zero", {true, 0, 0}, 0, {"isZero"}},
        {"zero flag, non-zero", {true, 0, 0}, 4, {"isZero", "itemCount"}},
        {"soft maximum, within", {false, 8, 0}, 8, {"isWithinSoftMaxCount", "itemCount"}},
        {"soft maximum, above", {false, 8, 0}, 9, {"isWithinSoftMaxCount", "itemCount"}},
        {"hard maximum", {false, 0, 16}, 16, {"itemCount"}},
    };
    for (const ElementCountCase& c : cases)
    {
        RecordingArchive archive;
        archive.WriteElementCount("itemCount", c.count, c.options);
        EXPECT_EQ(c.labels, archive.Labels()) << c.name;
        int32_t count = -5;
        archive.ReadElementCount("itemCount", count, c.options);
        EXPECT_EQ(c.count, count) << c.name;
        EXPECT_TRUE(archive.IsAtEnd()) << c.name;
    }
}

TEST(ArchiveTest, HardMaximumCountIsRangeFormatted)
{
    RecordingArchive archive;
    archive.WriteElementCount("itemCount", 3, {false, 0, 16});
    const IntFormat& format = archive.Entries()[0].format;
    EXPECT_EQ(IntFormatType::Range, format.type);
    EXPECT_EQ(0, format.minValue);
    EXPECT_EQ(16, format.maxValue);
}

TEST(ArchiveTest, CountAboveLimitIsReportedAndReadAsZero)
{
    RecordingArchive archive;
    archive.AddEntry("itemCount", "100000");
    archive.AddEntry("itemCount", "100001");
    int32_t count = 0;
    archive.ReadElementCount("itemCount", count, {});
    EXPECT_EQ(100000, count);
    EXPECT_TRUE(archive.Errors().empty());
    archive.ReadElementCount("itemCount", count, {});
    EXPECT_EQ(0, count);
    ASSERT_EQ(1u, archive.Errors().size());
    EXPECT_EQ("itemCount element count is too large. requested = 100001 , max = 100000", archive.Errors()[0]);
}

TEST(ArchiveTest, UnsupportedOperationAndOpenTableAreReported)
{
    OutputCapture capture;
    {
        RecordingArchive archive;
        char bytes[4] = {1, 2, 3, 4};
        archive.ReadBytes("data", bytes, 4);
        EXPECT_EQ(1, bytes[0]);
        archive.BeginTable(3);
        EXPECT_EQ(3, archive.TableSize());
        archive.BeginTable(2); // tables do not nest
        EXPECT_EQ(2, archive.TableSize());
    }
    const std::vector<std::string> expected = {"false", "tableSize == -1", "tableSize == -1"};
    EXPECT_EQ(expected, capture.Asserts());
}

TEST(ArchiveTest, NegativeCountIsReportedAndReadAsZero)
{
    RecordingArchive archive;
    archive.AddEntry("itemCount", "-1");
    int32_t count = 5;
    archive.ReadElementCount("itemCount", count, {});
    EXPECT_EQ(0, count);
    EXPECT_EQ((std::vector<std::string>{"itemCount element count is negative. requested = -1"}), archive.Errors());
}

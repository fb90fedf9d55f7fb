/*
 * Runs Table through an in-memory archive and checks its count, values, checksum and reports. The
 * archive's current table size, set by BeginTable, tells Read how many values to take; Write
 * compares that size with its own count and stores no count itself. OutputCapture collects
 * assertion texts, so a test can tell a reported misuse from a silent one. LevelValues prepares
 * the entries that the reading tests consume.
 */
#include "Core/Type/Table.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A value with its own checksum and its own archive form, as the ids are.
struct LevelId : public ArchivableField, public Checksummable
{
    int32_t value = 0;
    void Read(const char* label, Archive& archive) override { archive.ReadInt(label, value); }
    void Write(const char* label, Archive& archive) override { archive.WriteInt(label, value); }
    // Ten times the value, so a sum of these terms can't be mistaken for a sum of the raw values.
    void GetChecksum(int32_t& checksum) const override { checksum = value * 10; }
};

RecordingArchive LevelValues(std::initializer_list<const char*> values)
{
    RecordingArchive archive;
    for (const char* value : values)
        archive.AddEntry("value", value);
    return archive;
}
}

TEST(TableTest, ReadTakesTheArchivesTableSize)
{
    OutputCapture capture;
    Table<int32_t, 5> table;
    EXPECT_STREQ("", table.label);
    table.label = "value";
    // Filled to capacity first, so old values would show if Read appended or kept the former
    // count.
    table.Fill(5, 9);

    RecordingArchive archive = LevelValues({"1", "2", "3"});
    archive.BeginTable(3);
    table.Read(archive);
    archive.EndTable();
    EXPECT_EQ(3, table.values.Count());
    EXPECT_EQ(1, table.values[0]);
    EXPECT_EQ(3, table.values[2]);
    EXPECT_TRUE(archive.IsAtEnd());

    archive.BeginTable(0);
    table.Read(archive);
    archive.EndTable();
    EXPECT_EQ(0, table.values.Count());
    EXPECT_TRUE(capture.IsClean());
}

TEST(TableTest, ReadWithoutATableSizeReadsNothing)
{
    OutputCapture capture;
    Table<float, 5> table;
    table.label = "value";
    table.Fill(2, 1.5f);
    RecordingArchive archive = LevelValues({"4"});
    // With no BeginTable before it, the read reports the lack of a size and returns: both filled
    // values stay and no entry is consumed.
    table.Read(archive);
    EXPECT_EQ((Strings{"archive->TableSize() >= 0"}), capture.Asserts());
    EXPECT_EQ(2, table.values.Count());
    EXPECT_EQ(0u, archive.ReadPosition());
}

TEST(TableTest, TableSizeAboveTheCapacityIsReportedOnce)
{
    OutputCapture capture;
    Table<int32_t, 5> table;
    table.label = "value";
    RecordingArchive archive = LevelValues({"1", "2", "3", "4", "5", "6", "7"});
    // The size is far beyond both the capacity of 5 and the 7 entries. Read stops at the first
    // push that is refused, hence a single report and an archive left after five entries.
    archive.BeginTable(1000000);
    table.Read(archive);
    archive.EndTable();
    EXPECT_EQ((Strings{"CanPushBack()"}), capture.Asserts());
    EXPECT_EQ(5, table.values.Count());
    EXPECT_EQ(5, table.values[4]);
    EXPECT_EQ(5u, archive.ReadPosition());
}

TEST(TableTest, WriteGivesEveryValueWithoutACount)
{
    OutputCapture capture;
    Table<float, 5> table;
    table.label = "damage";
    table.Fill(3, 2.5f);
    RecordingArchive archive;
    archive.BeginTable(3);
    table.Write(archive);
    archive.EndTable();
    EXPECT_EQ((Strings{"damage", "damage", "damage"}), archive.Labels());
    EXPECT_EQ("2.5", archive.Entries()[2].value);
    EXPECT_TRUE(capture.IsClean());

    // A table size that differs is reported, and all values are written.
    archive.Clear();
    archive.BeginTable(2);
    table.Write(archive);
    archive.EndTable();
    EXPECT_EQ((Strings{"archive->TableSize() == values.Count()"}), capture.Asserts());
    EXPECT_EQ(3u, archive.Entries().size());
}

TEST(TableTest, ChecksumSumsTheTermsOfItsValues)
{
    OutputCapture capture;
    Table<int32_t, 5> ints;
    // Starts at -1 to show that GetChecksum sets the result, giving 0 for an empty table, and does
    // not add to it.
    int32_t checksum = -1;
    ints.GetChecksum(checksum);
    EXPECT_EQ(0, checksum);
    ints.values.PushBack(1);
    ints.values.PushBack(2);
    ints.values.PushBack(3);
    ints.GetChecksum(checksum);
    EXPECT_EQ(6, checksum);

    Table<float, 5> floats;
    floats.Fill(2, 1.0f);
    floats.GetChecksum(checksum);
    // Doubled as unsigned, where overflow wraps, and then cast: the sum of two equal float terms.
    EXPECT_EQ(static_cast<int32_t>(ComputeFletcher32(1.0f) * 2u), checksum);

    Table<LevelId, 5> ids;
    ids.values.PushBack().value = 4;
    ids.values.PushBack().value = 7;
    ids.GetChecksum(checksum);
    EXPECT_EQ(110, checksum);
    EXPECT_TRUE(capture.IsClean());
}

TEST(TableTest, FillAboveTheCapacityIsReported)
{
    OutputCapture capture;
    Table<int32_t, 5> table;
    // Two reports: one for the count itself, one for the first push that finds the table full. The
    // first five values are still stored.
    table.Fill(7, 3);
    EXPECT_EQ((Strings{"count <= values.MaxCount()", "CanPushBack()"}), capture.Asserts());
    EXPECT_EQ(5, table.values.Count());
}

TEST(TableTest, IdsReadThroughTheirOwnField)
{
    OutputCapture capture;
    Table<LevelId, 5> table;
    table.label = "value";
    RecordingArchive archive = LevelValues({"11", "12"});
    archive.BeginTable(2);
    table.Read(archive);
    archive.EndTable();
    ASSERT_EQ(2, table.values.Count());
    EXPECT_EQ(12, table.values[1].value);
    EXPECT_TRUE(capture.IsClean());
}

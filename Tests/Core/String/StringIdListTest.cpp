/*
 * Reads and writes a list of string ids as a count followed by that many id entries, and checks
 * lookups by index. Archives are filled by hand or by a preceding write, so the order of labels is
 * part of what is tested.
 */
#include "Core/String/StringIdList.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
}

TEST(StringIdListTest, ReadsTheCountedIdsAndReplacesItsFormerOnes)
{
    OutputCapture capture;
    RecordingArchive archive;
    archive.AddEntry("stringIdCount", "2");
    archive.AddEntry("stringId", "Option_Low");
    archive.AddEntry("stringId", "Option_High");
    StringIdList list;
    // Already present before the read, so a count of 2 afterwards shows that reading replaces the
    // list and does not add to it.
    list.stringIds.PushBack(StringId("Stale"));
    list.Read(archive);
    ASSERT_EQ(2, list.Count());
    EXPECT_STREQ("Option_Low", list.At(0).GetId());
    EXPECT_STREQ("Option_High", list.At(1).GetId());
    // The count of 2 must consume exactly two ids and leave nothing unread.
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringIdListTest, AnEmptyIdIsReportedAndKept)
{
    OutputCapture capture;
    RecordingArchive archive;
    archive.AddEntry("stringIdCount", "2");
    archive.AddEntry("stringId", "");
    archive.AddEntry("stringId", "Option_High");
    StringIdList list;
    list.Read(archive);
    // The empty id raises one assertion but keeps its place, so the ids after it do not move to
    // other indexes.
    EXPECT_EQ(Strings{"stringId.IsValid()"}, capture.Asserts());
    ASSERT_EQ(2, list.Count());
    EXPECT_FALSE(list.At(0).IsValid());
}

TEST(StringIdListTest, WritesTheCountAndEachIdAndReadsThemBack)
{
    OutputCapture capture;
    StringIdList list;
    list.stringIds.PushBack(StringId("Option_Low"));
    list.stringIds.PushBack(StringId("Option_High"));
    RecordingArchive archive;
    list.Write(archive);
    EXPECT_EQ((Strings{"stringIdCount", "stringId", "stringId"}), archive.Labels());

    StringIdList read;
    read.Read(archive);
    ASSERT_EQ(2, read.Count());
    EXPECT_STREQ("Option_High", read.At(1).GetId());

    StringIdList empty;
    RecordingArchive emptyArchive;
    empty.Write(emptyArchive);
    // An empty list still writes its count.
    EXPECT_EQ(Strings{"stringIdCount"}, emptyArchive.Labels());
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringIdListTest, AnIndexOutsideTheListIsReported)
{
    OutputCapture capture;
    StringIdList list;
    list.stringIds.PushBack(StringId("Option_Low"));
    EXPECT_FALSE(list.At(1).IsValid());
    // Index 1 is the first one past a single entry. The list's own check fires first and then the
    // container's, and the caller receives an invalid id.
    EXPECT_EQ((Strings{"stringIds.IsIndexValid(index)", "IsIndexValid(i)"}), capture.Asserts());
}

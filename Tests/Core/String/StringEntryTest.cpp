/*
 * Checks how an entry's value is translated between memory and archive: a line break is stored as
 * a backslash followed by "n" and turned back on reading.
 */
#include "Core/String/StringEntry.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(StringEntryTest, BackslashAndNInAValueReadAsALineBreakAndAnyOtherBackslashStays)
{
    OutputCapture capture;
    RecordingArchive archive;
    archive.AddEntry("id", "Tip_Shop");
    // The archive holds single backslashes here. A doubled backslash is no escape of its own: in
    // "line\\n" the first one stays and the second joins the "n" to form a line break.
    archive.AddEntry("value", "First line\\nSecond \\t line\\\\n end\\");
    StringEntry entry;
    entry.Read(archive);
    EXPECT_STREQ("Tip_Shop", entry.id.GetBuffer());
    EXPECT_STREQ("First line\nSecond \\t line\\\n end\\", entry.value.GetBuffer());
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringEntryTest, LineBreaksAreWrittenAsBackslashAndNAndTheEntryKeepsItsValue)
{
    OutputCapture capture;
    StringEntry entry;
    entry.id.Append("Quest_Intro");
    entry.value.Append("Hold the gate.\nThen the bridge.");
    RecordingArchive archive;
    entry.Write(archive);
    ASSERT_EQ(2u, archive.Entries().size());
    EXPECT_EQ("id", archive.Entries()[0].label);
    EXPECT_EQ("Quest_Intro", archive.Entries()[0].value);
    EXPECT_EQ("value", archive.Entries()[1].label);
    EXPECT_EQ("Hold the gate.\\nThen the bridge.", archive.Entries()[1].value);
    // The escaping must happen on a copy, or writing an entry would alter the value still in use.
    EXPECT_STREQ("Hold the gate.\nThen the bridge.", entry.value.GetBuffer());

    StringEntry read;
    read.Read(archive);
    EXPECT_STREQ(entry.value.GetBuffer(), read.value.GetBuffer());
    EXPECT_TRUE(capture.IsClean());
}

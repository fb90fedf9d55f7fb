/*
 * Checks the name of a skin group: its default, its limit of twenty characters and how it passes
 * through archives. A longer name is cut and reported whether it comes from the constructor or
 * from a text archive. OutputCapture objects have to exist before the step they watch, which is
 * why they open the tests.
 */
#include "Game/Entity/Skin/SkinGroupName.h"

#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SkinGroupNameTest, ANewNameIsDefault)
{
    const SkinGroupName name;
    EXPECT_STREQ("Default", name.GetName());
}

TEST(SkinGroupNameTest, TheNameIsArchivedAsAStringUnderTheHoldersLabel)
{
    OutputCapture capture;
    SkinGroupName written("Frostbound");
    RecordingArchive archive;
    archive.WriteField("skinGroupName", written);
    // One entry means that the name is stored as a plain string under the holder's label, with no
    // nested record of its own.
    ASSERT_EQ(1u, archive.Entries().size());
    EXPECT_EQ("skinGroupName", archive.Entries()[0].label);
    EXPECT_EQ("Frostbound", archive.Entries()[0].value);

    SkinGroupName read;
    archive.ReadField("skinGroupName", read);
    EXPECT_STREQ("Frostbound", read.GetName());
    EXPECT_TRUE(capture.IsClean());
}

TEST(SkinGroupNameTest, ANameLongerThanTwentyCharactersIsCutAndReported)
{
    OutputCapture capture;
    // Twenty-one letters: the final U is dropped, and the cut is reported as one error.
    const SkinGroupName name("ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_STREQ("ABCDEFGHIJKLMNOPQRST", name.GetName());
    ASSERT_EQ(1u, capture.Errors().size());
    // A find result of 0 means that the message begins with this text; whatever follows it is left
    // open.
    EXPECT_EQ(0u, capture.Errors()[0].find("StringCopy failed."));
}

TEST(SkinGroupNameTest, ATextArchiveKeepsTwentyCharactersAndCutsALongerNameWhenReading)
{
    OutputCapture capture;
    MemoryStream written;
    {
        // The inner block ends the archive before the written bytes are looked at.
        TextStreamArchive archive(&written, false);
        SkinGroupName name("ABCDEFGHIJKLMNOPQRST");
        archive.WriteField("skinGroup", name);
    }
    // The size is passed along, so the text does not depend on a terminating zero in the stream.
    const std::string text(reinterpret_cast<const char*>(written.GetWrittenBytes()), written.GetWrittenSize());
    EXPECT_EQ("skinGroup \"ABCDEFGHIJKLMNOPQRST\"\r\n", text);
    {
        MemoryStream stream(text.data(), static_cast<uint32_t>(text.size()));
        TextStreamArchive archive(&stream, false);
        SkinGroupName name;
        archive.ReadField("skinGroup", name);
        EXPECT_STREQ("ABCDEFGHIJKLMNOPQRST", name.GetName());
    }
    // Exactly twenty characters must pass through writing and reading without a report.
    EXPECT_TRUE(capture.IsClean());

    const std::string longer = "skinGroup \"ABCDEFGHIJKLMNOPQRSTU\"\r\n";
    // The overlong name is put straight into the text, since a SkinGroupName could not hold it to
    // write it.
    MemoryStream stream(longer.data(), static_cast<uint32_t>(longer.size()));
    TextStreamArchive archive(&stream, false);
    SkinGroupName name;
    archive.ReadField("skinGroup", name);
    EXPECT_STREQ("ABCDEFGHIJKLMNOPQRST", name.GetName());
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_EQ(0u, capture.Errors()[0].find("StringCopy failed."));
}

// Written under its owner's label as it has always been, in both forms.
TEST(SkinGroupNameWrittenFormsTest, TheValueIsWrittenUnderTheLabel)
{
    SkinGroupName group("Winter");
    LabelledFieldRecord record(group);
    ExpectWrittenForms({{"group", record, {"value \"Winter\""}, "0600000057696e746572"}});
}

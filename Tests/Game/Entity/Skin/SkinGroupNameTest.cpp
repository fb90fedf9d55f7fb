#include "Game/Entity/Skin/SkinGroupName.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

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
    const SkinGroupName name("ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_STREQ("ABCDEFGHIJKLMNOPQRST", name.GetName());
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_EQ(0u, capture.Errors()[0].find("StringCopy failed."));
}

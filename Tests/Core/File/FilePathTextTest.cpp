/*
 * Checks how path text is split into folder, name and extension and how two paths are joined, on
 * strings alone without touching a disk.
 */
#include "Core/File/FilePathText.h"

#include <gtest/gtest.h>

TEST(FilePathTextTest, SplitFindsTheLastSeparatorAndTheLastDotOfTheName)
{
    struct Case
    {
        const char* fileName;
        const char* folder;
        const char* name;
        const char* extension;
    };
    // Backslashes come out as forward slashes, and the folder keeps its last separator. A dot in a
    // folder, as in "a.b/c", starts no extension, while ".hidden" is all extension with an empty
    // name.
    const Case cases[] = {
        {"Data\\Sounds\\hit.wav", "Data/Sounds/", "hit", ".wav"},
        {"a.b/c", "a.b/", "c", ""},
        {"archive.tar.gz", "", "archive.tar", ".gz"},
        {"/root/.hidden", "/root/", "", ".hidden"},
        {"folder/", "folder/", "", ""},
        {"", "", "", ""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.fileName);
        const FilePathText::Parts parts = FilePathText::Split(test.fileName);
        EXPECT_EQ(parts.folder, test.folder);
        EXPECT_EQ(parts.name, test.name);
        EXPECT_EQ(parts.extension, test.extension);
    }
    EXPECT_EQ(FilePathText::Split(nullptr).name, "");
}

TEST(FilePathTextTest, CombineResolvesTheTextAndKeepsOnlyTheLeafsTrailingSeparator)
{
    // A rooted second path replaces the first, and an empty one drops the first path's trailing
    // separator. Join only adds a separator where none is present.
    EXPECT_EQ(FilePathText::Combine("/data", "maps/../sounds/./hit.wav"), "/data/sounds/hit.wav");
    EXPECT_EQ(FilePathText::Combine("/data/", "/etc/x"), "/etc/x");
    EXPECT_EQ(FilePathText::Combine("/data/", ""), "/data");
    EXPECT_EQ(FilePathText::Combine("/data", "maps/"), "/data/maps/");
    EXPECT_EQ(FilePathText::Combine("", "maps"), "maps");
    EXPECT_EQ(FilePathText::Join("a", "b"), "a/b");
    EXPECT_EQ(FilePathText::Join("a/", "b"), "a/b");
}

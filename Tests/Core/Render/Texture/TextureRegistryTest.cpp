/*
 * Writes registry files as text, loads them and checks which texture names end up with which mip
 * level limits. The fixture puts the text into a temporary data folder, Load reads it from there,
 * and Find looks an entry up by its exact name. A name ending in -c brings in its -d and -n
 * companions, which is why the counts exceed the number of entries written. The last test points
 * the global file and data systems at the shipped folder instead.
 */
#include "Core/Render/Texture/TextureRegistry.h"

#include "Core/Data/DataSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The count is passed apart from the entries, so a test can announce more of them than the text
// holds.
std::string TextureRegistryText(const std::string& infos, int32_t count)
{
    return "TXT\r\nversionNumber 0\r\ninfoCount " + std::to_string(count) + "\r\n" + infos;
}

std::string TextureRegistryInfoText(const char* name, int32_t skip, int32_t maxSkip)
{
    return std::string("info\r\n\ttextureName \"") + name + "\"\r\n\tmipLevelsToSkip " + std::to_string(skip) +
           "\r\n\tmaxMipLevelsToSkip " + std::to_string(maxSkip) + "\r\n";
}

class TextureRegistryTest : public ::testing::Test
{
protected:
    // Replaces the file and loads into the same registry, so a second call in one test checks a
    // reload.
    void Load(const std::string& text)
    {
        folder.Write("Texture/textureRegistry.textureRegistry", text);
        registry.Load();
    }

    int32_t MaxSkipOf(const char* name) const
    {
        TextureRegistryLevels levels;
        // A helper that returns a value cannot use ASSERT, so a missing name is recorded as a
        // failure and the test goes on.
        EXPECT_TRUE(registry.Find(name, levels)) << name;
        return levels.maxMipLevelsToSkip;
    }

    // Members are destroyed in reverse order, so the registry goes first, while the folder, the
    // pools and the capture still exist.
    OutputCapture output;
    PoolRegistryScope pools;
    ScopedDataFolder folder;
    TextureRegistry registry;
};

TEST_F(TextureRegistryTest, AColourMapCoversItsDataAndNormalMaps)
{
    // One entry gives three, and the companions take over both of its numbers.
    Load(TextureRegistryText(TextureRegistryInfoText("Rock-c", 1, 0), 1));
    EXPECT_TRUE(output.IsClean());
    EXPECT_EQ(registry.Count(), 3);
    for (const char* name : {"Rock-c", "Rock-d", "Rock-n"})
        EXPECT_EQ(MaxSkipOf(name), 0);
    TextureRegistryLevels levels;
    ASSERT_TRUE(registry.Find("Rock-n", levels));
    EXPECT_EQ(levels.mipLevelsToSkip, 1);
    // Names match exactly.
    EXPECT_FALSE(registry.Find("rock-c", levels));
    EXPECT_FALSE(registry.Find("Rock", levels));
}

TEST_F(TextureRegistryTest, ExplicitDataOrNormalMapsAreRefused)
{
    // The first two are refused with one error each. Sand has no suffix, so it is kept and brings
    // no companions, which leaves a count of 1.
    Load(TextureRegistryText(TextureRegistryInfoText("Rock-n", 0, 0) + TextureRegistryInfoText("Moss-d", 0, 0) +
                                 TextureRegistryInfoText("Sand", 0, 2),
                             3));
    ASSERT_EQ(output.Errors().size(), 2u);
    // Searching backwards from position 0 can only match at the start, so this tests the beginning
    // of the message and leaves the rest open.
    EXPECT_EQ(output.Errors()[0].rfind("Ignoring Rock-n. TextureRegistry can not specify normal (-n) and data (-d) "
                                       "textures. These are added automatically when the color (-c) is detected.",
                                       0),
              0u);
    EXPECT_EQ(registry.Count(), 1);
    EXPECT_EQ(MaxSkipOf("Sand"), 2);
}

TEST_F(TextureRegistryTest, ANegativeCapAndAShortNameAreKeptAsTheyStand)
{
    // Lava-c gives three entries, but a name that is nothing except the suffix gives only itself,
    // hence the four below.
    Load(TextureRegistryText(TextureRegistryInfoText("Lava-c", 0, -1) + TextureRegistryInfoText("-c", 0, 1), 2));
    EXPECT_TRUE(output.IsClean());
    EXPECT_EQ(MaxSkipOf("Lava-c"), -1);
    EXPECT_EQ(MaxSkipOf("-c"), 1);
    TextureRegistryLevels levels;
    EXPECT_FALSE(registry.Find("-d", levels));
    EXPECT_EQ(registry.Count(), 4);
}

TEST_F(TextureRegistryTest, ADuplicateKeepsTheFirstEntry)
{
    // The second Ice is an error and the first keeps its limit of 1. Ice-c then adds Ice-d and
    // Ice-n, and the explicit Ice-n is refused with the second error.
    Load(TextureRegistryText(TextureRegistryInfoText("Ice", 0, 1) + TextureRegistryInfoText("Ice", 0, 2) +
                                 TextureRegistryInfoText("Ice-c", 0, 0) + TextureRegistryInfoText("Ice-n", 0, 0),
                             4));
    ASSERT_EQ(output.Errors().size(), 2u);
    EXPECT_EQ(output.Errors()[0], "TextureRegistry already contains texture { TextureName:Ice }");
    EXPECT_EQ(MaxSkipOf("Ice"), 1);
    EXPECT_EQ(MaxSkipOf("Ice-n"), 0);
}

TEST_F(TextureRegistryTest, NoFileIsReportedAndLeavesTheRegistryEmptyAndAReadEmptiesTheLastOne)
{
    // Nothing has been written yet, so this load finds no file.
    registry.Load();
    EXPECT_EQ(registry.Count(), 0);
    ASSERT_EQ(output.Errors().size(), 1u);
    EXPECT_EQ(output.Errors()[0].rfind("File not found: ", 0), 0u) << output.Errors()[0];
    EXPECT_NE(output.Errors()[0].find("textureRegistry.textureRegistry"), std::string::npos) << output.Errors()[0];
    EXPECT_NE(output.Errors()[0].find("TextureRegistry::BuildAddress"), std::string::npos) << output.Errors()[0];
    output.Clear();
    Load(TextureRegistryText(TextureRegistryInfoText("Rock-c", 0, 0), 1));
    EXPECT_EQ(registry.Count(), 3);
    // A load replaces the entries instead of adding to them: three from Rock-c before, one from
    // Moss now.
    Load(TextureRegistryText(TextureRegistryInfoText("Moss", 0, 0), 1));
    EXPECT_EQ(registry.Count(), 1);
    TextureRegistryLevels levels;
    EXPECT_FALSE(registry.Find("Rock-c", levels));
    // A file cut inside its list keeps what it read whole.
    Load(TextureRegistryText(TextureRegistryInfoText("Moss", 0, 0) + "info\r\n\ttextureName \"Half\"\r\n", 2));
    // The count promises two entries, but the second ends before its numbers. The first is kept
    // and the unfinished one is not added.
    EXPECT_TRUE(registry.Find("Moss", levels));
    EXPECT_FALSE(registry.Find("Half", levels));
}

TEST(TextureRegistryShippedTest, TheShippedRegistryCapsTheStoneMaps)
{
    OutputCapture output;
    PoolRegistryScope pools;
    PosixFileSystem fileSystem;
    // Load takes no arguments and reaches the folder through these globals, so the previous values
    // are kept and put back at the end.
    FileSystem* previousFileSystem = g_fileSystem;
    g_fileSystem = &fileSystem;
    DataSystem dataSystem;
    DataSystem* previousDataSystem = g_dataSystem;
    g_dataSystem = &dataSystem;
    dataSystem.SetupFileSystem(TestPaths::DataDir());
    {
        TextureRegistry registry;
        registry.Load();
        TextureRegistryLevels levels;
        // These checks are EXPECT, not ASSERT, so that a failure still gets to the lines that
        // restore the globals.
        EXPECT_TRUE(registry.Find("Stone-n", levels));
        EXPECT_EQ(levels.maxMipLevelsToSkip, 0);
        EXPECT_TRUE(registry.Find("spark", levels));
        EXPECT_EQ(levels.maxMipLevelsToSkip, 1);
    }
    EXPECT_TRUE(output.IsClean());
    // The registry is gone by the end of the block above. The provider is torn down while both
    // globals still point at the local systems.
    dataSystem.TeardownProvider();
    g_dataSystem = previousDataSystem;
    g_fileSystem = previousFileSystem;
}
}

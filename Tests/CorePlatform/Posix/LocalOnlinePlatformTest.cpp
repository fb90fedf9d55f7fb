#include "CorePlatform/Posix/LocalOnlinePlatform.h"

#include "Core/File/FileStream.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedPlatformSystems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// A platform whose writes stop where a crash or a full disk would stop them: after the new bytes
// are complete beside the file, before they take its place.
class CutBeforeRenameOnlinePlatform : public LocalOnlinePlatform
{
protected:
    bool MoveIntoPlace(const std::string&, const std::string&) override { return false; }
};

class LocalOnlinePlatformTest : public ::testing::Test
{
protected:
    std::string CloudFolder() { return systems.UserFolder("Cloud"); }
    std::string ReadLocalCloudFile(const std::string& name)
    {
        std::ifstream file(CloudFolder() + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> LocalCloudFolderNames()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(CloudFolder()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    ScopedPlatformSystems systems;
    OutputCapture output;
    LocalOnlinePlatform platform;
};
}

TEST_F(LocalOnlinePlatformTest, FilesAreKeptWholeInTheCloudFolderOfTheUserFolder)
{
    ASSERT_TRUE(platform.Start());
    EXPECT_FALSE(platform.CloudFileExists("notes.json"));
    EXPECT_EQ(platform.GetCloudFileSize("notes.json"), 0);

    const std::string text = "{\r\n    \"a\": 1\r\n}";
    ASSERT_TRUE(platform.WriteCloudFile("notes.json", text.data(), static_cast<int32_t>(text.size())));
    ASSERT_TRUE(platform.WriteCloudFile("notes.json", "{}", 2));
    EXPECT_TRUE(platform.CloudFileExists("notes.json"));
    EXPECT_EQ(platform.GetCloudFileSize("notes.json"), 2);
    char buffer[8] = {};
    EXPECT_EQ(platform.ReadCloudFile("notes.json", buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), "{}");
    // The second write replaced the first whole, and nothing was left beside it.
    EXPECT_EQ(ReadLocalCloudFile("notes.json"), "{}");
    EXPECT_EQ(LocalCloudFolderNames(), std::vector<std::string>{"notes.json"});
    EXPECT_TRUE(output.IsClean());
}

TEST_F(LocalOnlinePlatformTest, NamesThatCouldLeaveTheCloudFolderAreRefused)
{
    ASSERT_TRUE(platform.Start());
    for (const char* name : {"", "../escape.json", "sub/file.json", "sub\\file.json", "..", "a..b"})
    {
        SCOPED_TRACE(name);
        output.Clear();
        EXPECT_FALSE(platform.WriteCloudFile(name, "x", 1));
        EXPECT_FALSE(platform.CloudFileExists(name));
        EXPECT_EQ(output.Errors(),
                  std::vector<std::string>(2, "Refused cloud file name : '" + std::string(name) + "'"));
    }
    EXPECT_EQ(LocalCloudFolderNames(), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(systems.UserFolder("") + "/escape.json"));
}

TEST_F(LocalOnlinePlatformTest, AWriteCutBeforeItsRenameKeepsTheOldFile)
{
    ASSERT_TRUE(platform.WriteCloudFile("hero_preferences.json", "old", 3));
    CutBeforeRenameOnlinePlatform cut;
    EXPECT_FALSE(cut.WriteCloudFile("hero_preferences.json", "new and longer", 14));
    EXPECT_EQ(ReadLocalCloudFile("hero_preferences.json"), "old");
    EXPECT_EQ(LocalCloudFolderNames(), std::vector<std::string>{"hero_preferences.json"});
}

TEST_F(LocalOnlinePlatformTest, AFileAboveTheReadCapIsRefused)
{
    const std::string path = CloudFolder() + "/huge.json";
    std::ofstream(path).put('x');
    // Sparse: no disk space is spent on it.
    std::filesystem::resize_file(path, FileStream::kMaxReadFileSize + 1u);
    EXPECT_TRUE(platform.CloudFileExists("huge.json"));
    EXPECT_EQ(platform.GetCloudFileSize("huge.json"), 0);
    char buffer[4];
    EXPECT_EQ(platform.ReadCloudFile("huge.json", buffer, sizeof(buffer)), 0);
    ASSERT_FALSE(output.Errors().empty());
    EXPECT_EQ(output.Errors()[0].rfind("Cloud file is too large to read : huge.json", 0), 0u) << output.Errors()[0];
}

/*
 * Checks how a WorldPackage finds, opens and names its items for its two sources, the game's data
 * and a local folder. Items are opened as archives or streams, which go back to the data system to
 * be closed. GetItemFilePath() gives a real path: for a local package the file itself, for a data
 * package a copy in the user's temp folder. The tests also cover refusals, such as names that
 * leave the package, missing items and copies that cannot be made, and count the reports each one
 * raises.
 */
#include "Game/World/WorldPackage.h"

#include "Core/Archive/Archive.h"
#include "Core/File/Stream.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using Strings = std::vector<std::string>;

// Begins with the UTF-8 byte order mark. The hex escape ends at BF because T is not a hex digit.
// The value 7 differs from the -1 that stands for failure.
const std::string kItemBytes = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\nvalue 7\r\n";

std::string WorldPackageReadFile(const std::string& path)
{
    // Binary mode keeps the \r\n pairs, so the result can be compared byte for byte. A file that
    // does not open gives an empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Every report of the capture, for the message of a failed check.
std::string Reports(const OutputCapture& capture)
{
    // Errors come first and asserts after them, so the order in which the two kinds were raised is
    // not shown.
    std::string text;
    for (const std::string& report : capture.Errors())
        text += "error: " + report + "\n";
    for (const std::string& report : capture.Asserts())
        text += "assert: " + report + "\n";
    return text;
}

// Lists folders as well as files, by name only. With the error code a folder that does not exist
// gives an empty list instead of an exception. The order is unspecified, so compare no more than
// one name.
std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    return names;
}

class WorldPackageTest : public testing::Test
{
protected:
    // The value the item "item.data" of the package holds, -1 when it did not open.
    int32_t ReadItemValue(const WorldPackage& package, const char* itemName)
    {
        Archive* archive = package.CreateArchiveToRead(itemName, 0);
        if (archive == nullptr)
            return -1;
        // Starts at the failure value, so a read that leaves it untouched is not taken for a
        // success.
        int32_t value = -1;
        archive->ReadInt("value", value);
        data.GetDataSystem().CloseArchive(archive);
        return value;
    }

    // Where the copies of data items are expected. It lies below the scoped user folder, so
    // nothing is written into the real one.
    std::string TempFolder() const { return userFolder.DataHome() + "/Varnholt Games/Kestu/Temp"; }

    PoolRegistryScope pools;
    ScopedTempFolder userFolder{true};
    ScopedDataFolder data;
};
}

TEST_F(WorldPackageTest, APackageIsNamedForLogsByItsSourceAndPath)
{
    OutputCapture capture;
    FilePath name;
    EXPECT_STREQ("World\\Highmoor", WorldPackage("Highmoor").GetPath());
    // The name is the source, "::\" and the path. A local path keeps its own leading slash after
    // that backslash, as the next check shows.
    EXPECT_STREQ("data::\\World\\Highmoor", WorldPackage("Highmoor").GetDisplayName(name));
    EXPECT_STREQ("localpath::\\/maps/edit",
                 WorldPackage(WorldPackageSource::LocalPath, "/maps/edit").GetDisplayName(name));
    EXPECT_TRUE(capture.IsClean()) << Reports(capture);
    // A default package has no source to name, so it gives an empty string and an assert. It comes
    // after the clean check because it dirties the capture.
    EXPECT_STREQ("", WorldPackage().GetDisplayName(name));
    EXPECT_EQ(Strings{"false"}, capture.Asserts());
}

TEST_F(WorldPackageTest, ADataPackageOpensItsItemsInsideItsFolderOnly)
{
    data.Write("World/Fen/item.data", kItemBytes);
    data.Write("World/Fen/sub/item.data", kItemBytes);
    // This file exists just outside the package, so opening it below must fail because of the name
    // and not because it is absent.
    data.Write("World/secret.data", kItemBytes);
    OutputCapture capture;
    const WorldPackage package("Fen");
    EXPECT_EQ(7, ReadItemValue(package, "item.data"));
    EXPECT_EQ(7, ReadItemValue(package, "sub\\item.data"));
    EXPECT_TRUE(capture.IsClean()) << Reports(capture);

    EXPECT_EQ(-1, ReadItemValue(package, "missing.data"));
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_EQ(0u, capture.Errors()[0].find("File not found: ")) << capture.Errors()[0];
    EXPECT_NE(std::string::npos, capture.Errors()[0].find("Referenced from: WorldPackage::CreateArchiveToRead"));
    // Cleared so that the refusal below is counted on its own.
    capture.Clear();

    EXPECT_EQ(-1, ReadItemValue(package, "..\\secret.data"));
    EXPECT_EQ(1u, capture.Errors().size());
    // The stream of a found item is the data system's, closed through it.
    Stream* stream = package.FindDataToRead("item.data");
    ASSERT_NE(nullptr, stream);
    // The size covers the whole file, including the three bytes of the mark.
    EXPECT_EQ(kItemBytes.size(), stream->GetReadBufferSize());
    data.GetDataSystem().CloseStream(stream);
}

TEST_F(WorldPackageTest, ALocalPackageOpensItemsOfAnyFolderButNotOutsideIt)
{
    const std::string folder = userFolder / "edited";
    fs::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // package reads them.
    std::ofstream(folder + "/item.data", std::ios::binary) << kItemBytes;
    std::ofstream(userFolder / "outside.data", std::ios::binary) << kItemBytes;
    OutputCapture capture;
    const WorldPackage package(WorldPackageSource::LocalPath, folder.c_str());
    EXPECT_EQ(7, ReadItemValue(package, "item.data"));
    FilePath path;
    EXPECT_EQ(folder + "/item.data", std::string(package.GetItemPath(path, "item.data")));
    // For a local package both calls give the same path, since no copy is needed.
    EXPECT_EQ(folder + "/item.data", std::string(package.GetItemFilePath(path, "item.data")));
    EXPECT_TRUE(capture.IsClean()) << Reports(capture);

    EXPECT_EQ(-1, ReadItemValue(package, "../outside.data"));
    EXPECT_STREQ("", package.GetItemFilePath(path, "..\\outside.data"));
    // One error for each refused name; forward and backward slashes are both recognised.
    EXPECT_EQ(2u, capture.Errors().size());
    EXPECT_TRUE(capture.Asserts().empty()) << Reports(capture);
}

TEST_F(WorldPackageTest, OnlyALocalPackageHasItemPaths)
{
    OutputCapture capture;
    FilePath path;
    EXPECT_STREQ("", WorldPackage("Fen").GetItemPath(path, "item.data"));
    EXPECT_EQ(Strings{"source == WorldPackageSource::LocalPath"}, capture.Asserts());
}

TEST_F(WorldPackageTest, ADataItemIsCopiedIntoTheTempFolderForItsFilePath)
{
    data.Write("World/Fen/terrainProps.terrainProps", kItemBytes);
    OutputCapture capture;
    FilePath path;
    EXPECT_EQ(TempFolder() + "/terrainProps.terrainProps",
              std::string(WorldPackage("Fen").GetItemFilePath(path, "terrainProps.terrainProps")));
    EXPECT_EQ(kItemBytes, WorldPackageReadFile(path.GetBuffer()));
    // The finished copy is the only entry, so no intermediate file stays behind.
    EXPECT_EQ(Strings{"terrainProps.terrainProps"}, FilesIn(TempFolder()));
    EXPECT_TRUE(capture.IsClean()) << Reports(capture);
}

TEST_F(WorldPackageTest, AMissingItemGivesNoFilePathAndLeavesNoFile)
{
    OutputCapture capture;
    FilePath path;
    EXPECT_STREQ("", WorldPackage("Fen").GetItemFilePath(path, "terrainProps.terrainProps"));
    EXPECT_EQ(1u, capture.Errors().size());
    EXPECT_TRUE(FilesIn(TempFolder()).empty());
}

TEST_F(WorldPackageTest, WithoutAUserFolderADataItemIsNotCopiedIntoTheWorkingFolder)
{
    data.Write("World/Fen/terrainProps.terrainProps", kItemBytes);
    ScopedTempFolder workingFolder;
    // Asserted before the working folder and the global are changed: an early return after that
    // point would leave both altered for later tests.
    ASSERT_TRUE(workingFolder.IsValid());
    const fs::path previousWorkingFolder = fs::current_path();
    fs::current_path(workingFolder.Path());
    UserFilePathInfo* previousInfo = g_userFilePathInfo;
    // Without this info there is no user folder to build the temp path from. The empty working
    // folder would reveal a copy made by a relative path.
    g_userFilePathInfo = nullptr;
    OutputCapture capture;
    FilePath path;
    // Copied into a string because the checks come after the state is restored.
    const std::string answer = WorldPackage("Fen").GetItemFilePath(path, "terrainProps.terrainProps");
    g_userFilePathInfo = previousInfo;
    // Has to happen before workingFolder is destroyed, as the process would otherwise still be
    // standing in it.
    fs::current_path(previousWorkingFolder);
    EXPECT_EQ("", answer);
    EXPECT_TRUE(FilesIn(workingFolder.Path()).empty());
    EXPECT_EQ(1u, capture.Errors().size()) << Reports(capture);
}

TEST_F(WorldPackageTest, ACopyThatCannotBePutInPlaceGivesNoFilePathAndLeavesNoPartialFile)
{
    data.Write("World/Fen/terrainProps.terrainProps", kItemBytes);
    // A folder where the copy must go: the finished copy cannot replace it.
    fs::create_directories(TempFolder() + "/terrainProps.terrainProps");
    OutputCapture capture;
    FilePath path;
    EXPECT_STREQ("", WorldPackage("Fen").GetItemFilePath(path, "terrainProps.terrainProps"));
    EXPECT_EQ(1u, capture.Errors().size());
    // The one entry is the blocking folder itself, so the unfinished copy was removed.
    EXPECT_EQ(Strings{"terrainProps.terrainProps"}, FilesIn(TempFolder()));
    EXPECT_TRUE(fs::is_directory(TempFolder() + "/terrainProps.terrainProps"));
}

TEST_F(WorldPackageTest, AnItemAPackageMayLeaveOutIsMissingWithoutAReport)
{
    data.Write("World/Fen/item.data", kItemBytes);
    const std::string folder = userFolder / "edited";
    fs::create_directories(folder);
    OutputCapture capture;
    // Both sources are tried, and the local folder exists but is empty.
    for (const WorldPackage& package :
         {WorldPackage("Fen"), WorldPackage(WorldPackageSource::LocalPath, folder.c_str())})
    {
        EXPECT_EQ(nullptr, package.CreateArchiveToReadIfPresent("missing.data", 0));
    }
    EXPECT_TRUE(capture.IsClean()) << Reports(capture);
    Archive* archive = WorldPackage("Fen").CreateArchiveToReadIfPresent("item.data", 0);
    ASSERT_NE(nullptr, archive);
    int32_t value = -1;
    archive->ReadInt("value", value);
    EXPECT_EQ(7, value);
    data.GetDataSystem().CloseArchive(archive);
    // A name outside the package is still refused aloud.
    EXPECT_EQ(nullptr, WorldPackage("Fen").CreateArchiveToReadIfPresent("..\\secret.data", 0));
    EXPECT_EQ(1u, capture.Errors().size()) << Reports(capture);
}

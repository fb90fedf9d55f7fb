/*
 * Writes small manifest files into a temporary folder, loads them through DataManifest and
 * compares the items, log lines and errors with exact expectations. The fixture points the global
 * file system and data system at its own instances, so the load resolves its path under the
 * temporary root. Text and binary forms are covered, along with damaged input, where the tests pin
 * down which items survive and how the failure is reported.
 */
#include "Core/Data/DataManifest.h"

#include "Core/Data/DataSystem.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using Strings = std::vector<std::string>;

class DataManifestTest : public ::testing::Test
{
protected:
    // g_fileSystem is replaced before SetupFileSystem runs, so that setup already sees the test's
    // file system. The final Clear drops anything captured during setup, leaving only the output
    // of the load.
    DataManifestTest()
    {
        previousFileSystem = g_fileSystem;
        g_fileSystem = &fileSystem;
        previousDataSystem = g_dataSystem;
        g_dataSystem = &dataSystem;
        dataSystem.SetupFileSystem(root.c_str());
        capture.Clear();
    }

    // The destructor body runs before the members are destroyed, so the globals stop pointing at
    // them in time.
    ~DataManifestTest() override
    {
        g_dataSystem = previousDataSystem;
        g_fileSystem = previousFileSystem;
    }

    // The path must agree with the folder, name and extension that Load passes. Binary mode keeps
    // the bytes exactly as given, and opening the stream truncates an earlier manifest.
    std::string WriteManifest(const std::string& bytes)
    {
        const std::string path = root + "/Brush/_BrushManifest.brushManifest";
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream stream(path, std::ios::binary);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Reuses the one manifest member, so a second call in a test is a reload.
    Strings Load()
    {
        manifest.Load("Brush", ".brushManifest", "_BrushManifest", "BrushSystem::Setup");
        Strings items;
        for (const DataManifest::Item& item : manifest.GetItems())
            items.emplace_back(item.GetBuffer());
        return items;
    }

    // Members are destroyed in reverse order, so dataSystem goes before the file system, folder
    // and pools, and the capture outlives them all. root is built from folder and has to stay
    // below it.
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedTempFolder folder{true};
    std::string root = folder / "Data";
    PosixFileSystem fileSystem;
    FileSystem* previousFileSystem = nullptr;
    DataSystem dataSystem;
    DataSystem* previousDataSystem = nullptr;
    DataManifest manifest;
};
}

TEST_F(DataManifestTest, ListsTheItemsInFileOrder)
{
    // The bytes EF BB BF are a UTF-8 byte order mark, which the reader has to skip before the TXT
    // tag. "Front End" shows that a quoted item may contain a space.
    const std::string path =
        WriteManifest("\xEF\xBB\xBFTXT\r\nversionNumber 0\r\nmanifestItemCount 3\r\n"
                      "manifestItem \"Hud\"\r\nmanifestItem \"Front End\"\r\nmanifestItem \"Ui\"\r\n");
    EXPECT_EQ((Strings{"Hud", "Front End", "Ui"}), Load());
    EXPECT_EQ(path, manifest.GetAddress().GetPath());
    EXPECT_EQ((Strings{"3 manifest items found in: " + path + "\n"}), capture.Prints());
    EXPECT_TRUE(capture.IsClean());
    // The data system's stream buffer must be released once loading is done.
    EXPECT_FALSE(dataSystem.GetStreamBuffer().IsLocked());
}

TEST_F(DataManifestTest, BinaryManifest)
{
    // The explicit length of 22 is needed because the literal contains zero bytes, at which a
    // plain C string would end. After the tag come version 0 and count 2 as little-endian 32-bit
    // values, then each item as a length followed by its characters.
    std::string bytes("BIN\0\0\0\0\x02\0\0\0\x01\0\0\0a\x02\0\0\0bc", 22);
    WriteManifest(bytes);
    EXPECT_EQ((Strings{"a", "bc"}), Load());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DataManifestTest, EmptyManifestIsLoggedWithZero)
{
    const std::string path = WriteManifest("TXT\r\nversionNumber 0\r\nmanifestItemCount 0\r\n");
    EXPECT_TRUE(Load().empty());
    EXPECT_EQ((Strings{"0 manifest items found in: " + path + "\n"}), capture.Prints());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DataManifestTest, UnquotedItemIsReportedAndStillCounts)
{
    const std::string path = WriteManifest("TXT\r\nversionNumber 0\r\nmanifestItemCount 2\r\n"
                                           "manifestItem Hud\r\nmanifestItem \"Ui\"\r\n");
    // The failed item keeps its slot as an empty string, so the next one stays at index 1.
    EXPECT_EQ((Strings{"", "Ui"}), Load());
    EXPECT_EQ((Strings{path + "(4) : Read string failure. Unable to parse manifestItem. (String must be quoted)"}),
              capture.Errors());
}

TEST_F(DataManifestTest, OtherVersionIsLoggedAndReadNormally)
{
    const std::string path = WriteManifest("TXT\r\nversionNumber 3\r\nmanifestItemCount 1\r\nmanifestItem \"Hud\"\r\n");
    EXPECT_EQ((Strings{"Hud"}), Load());
    EXPECT_EQ((Strings{"Different version number found in " + path + "(2).  Expected: 0 - Found: 3.\n",
                       "1 manifest items found in: " + path + "\n"}),
              capture.Prints());
    // The version message is a print, not an error, and IsClean accepts it.
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DataManifestTest, MissingManifestLoadsNothing)
{
    EXPECT_TRUE(Load().empty());
    EXPECT_FALSE(manifest.GetAddress().IsValid());
    // The last argument of Load appears in the error, naming who asked for the file.
    EXPECT_EQ((Strings{"File not found: " + root +
                       "/Brush/_BrushManifest.brushManifest\nReferenced from: BrushSystem::Setup\n"}),
              capture.Errors());
}

TEST_F(DataManifestTest, CountAboveTheDataLeftLoadsNothing)
{
    const std::string path =
        WriteManifest("TXT\r\nversionNumber 0\r\nmanifestItemCount 100001\r\nmanifestItem \"Hud\"\r\n");
    // 100001 is one above the maximum quoted in the message, and even the valid item that follows
    // is not loaded. Only the first error is compared.
    EXPECT_TRUE(Load().empty());
    ASSERT_FALSE(capture.Errors().empty());
    EXPECT_EQ(path + "(3) : manifestItemCount element count is too large. requested = 100001 , max = 100000",
              capture.Errors()[0]);
}

TEST_F(DataManifestTest, TruncatedListKeepsTheItemsBeforeTheEndAndReportsOnce)
{
    const std::string path = WriteManifest("TXT\r\nversionNumber 0\r\nmanifestItemCount 5\r\nmanifestItem \"Hud\"\r\n");
    EXPECT_EQ((Strings{"Hud"}), Load());
    // Four of the five promised items are missing, yet reading stops at the first gap. The file
    // ends after its fourth line, hence the 5 in the message.
    EXPECT_EQ((Strings{path + "(5) : Read line failure. Label not found: manifestItem"}), capture.Errors());
}

TEST_F(DataManifestTest, ReloadReplacesTheItems)
{
    WriteManifest("TXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Hud\"\r\n");
    Load();
    WriteManifest("TXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Ui\"\r\n");
    // A load that appended to the old list would give "Hud" and "Ui" here.
    EXPECT_EQ((Strings{"Ui"}), Load());
}

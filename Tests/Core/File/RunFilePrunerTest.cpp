/*
 * Checks how RunFilePruner recognises the run a file belongs to by its name, and how it deletes
 * the files of older runs. The fixture puts a PosixFileSystem into g_fileSystem and works in the
 * Diagnostics folder of a temporary place. Tests create small files with Make, prune, and compare
 * what Names still finds.
 */
#include "Core/File/RunFilePruner.h"

#include "Core/File/FileSystem.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace
{
class RunFilePrunerTest : public ::testing::Test
{
protected:
    RunFilePrunerTest()
    {
        g_fileSystem = &fileSystem;
        FilePath diagnostics;
        // The path is copied into a string, so it outlives the local path buffer.
        folder = fileSystem.GetUserFilePath(diagnostics, "Diagnostics");
    }
    ~RunFilePrunerTest() override { g_fileSystem = nullptr; }

    // Only the name matters to these tests. The folder must already exist, as opening a file does
    // not create one.
    void Make(const std::string& name) { std::ofstream(folder + "/" + name) << "x"; }

    // Walks subfolders too and gives paths relative to the folder with forward slashes, such as
    // "Kept/a.txt".
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        {
            if (entry.is_regular_file())
                names.insert(fs::relative(entry.path(), folder).generic_string());
        }
        return names;
    }

    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedTempFolder temp{true};
    PosixFileSystem fileSystem;
    std::string folder;
};
} // namespace

TEST(RunFilePrunerNamesTest, TheRunOfAFileIsTheStampInItsName)
{
    struct Case
    {
        const char* name;
        bool hasRun;
        const char* run;
    };
    // A name with a month and loose numbers, such as "Mar5_14_3_9", belongs to a run but yields an
    // empty stamp. A stamp without seconds does not count, nor does "Marble_1_2_3", where no day
    // follows the month letters.
    const Case cases[] = {
        {"Log-2026-12-31_09-05-07.txt", true, "2026-12-31_09-05-07"},
        {"Profilers-2026-12-31_09-05-07.txt", true, "2026-12-31_09-05-07"},
        {"42_2026-01-02_03-04-05_3.server.ecap", true, "2026-01-02_03-04-05"},
        {"Log-Mar5_14_3_9.txt", true, ""},
        {"812_Dec31_9_5_17.json", true, ""},
        {"notes.txt", false, ""},
        {"Log-2026-12-31_09-05.txt", false, ""},
        {"Marble_1_2_3.txt", false, ""},
    };
    for (const Case& test : cases)
    {
        // The start value shows that the text is also cleared when no run is found.
        std::string run = "unset";
        EXPECT_EQ(RunFilePruner::FindRun(test.name, run), test.hasRun) << test.name;
        EXPECT_EQ(run, test.run) << test.name;
    }
}

TEST_F(RunFilePrunerTest, OnlyTheNewestRunsStayWithTheCurrentOneAmongThem)
{
    Make("Log-2026-01-01_00-00-01.txt");
    Make("7_2026-01-01_00-00-01.server.ecap");
    Make("Log-2026-01-02_00-00-00.txt");
    Make("Log-2025-12-31_23-59-59.txt");
    Make("Log-Mar5_14_3_9.txt");
    Make("notes.txt");
    fs::create_directories(folder + "/Kept");
    Make("Kept/Log-2020-01-01_00-00-00.txt");

    // The current run, newer than all, has written nothing yet.
    EXPECT_EQ(RunFilePruner::Prune(folder.c_str(), "2026-01-03_00-00-00", 3), 2);
    EXPECT_EQ(Names(),
              (std::set<std::string>{"Log-2026-01-01_00-00-01.txt", "7_2026-01-01_00-00-01.server.ecap",
                                     "Log-2026-01-02_00-00-00.txt", "notes.txt", "Kept/Log-2020-01-01_00-00-00.txt"}));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(RunFilePrunerTest, TheCurrentRunStaysWhateverItsStamp)
{
    Make("Log-2026-01-02_00-00-00.txt");
    Make("Log-2026-01-01_00-00-00.txt");
    // A clock set back: the current run is older than the others, and still stays.
    EXPECT_EQ(RunFilePruner::Prune(folder.c_str(), "2025-01-01_00-00-00", 1), 2);
    Make("Log-2025-01-01_00-00-00.txt");
    EXPECT_EQ(RunFilePruner::Prune(folder.c_str(), "2025-01-01_00-00-00", 1), 0);
    EXPECT_EQ(Names(), (std::set<std::string>{"Log-2025-01-01_00-00-00.txt"}));
    EXPECT_TRUE(capture.IsClean());
}

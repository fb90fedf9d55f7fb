/*
 * Tests that consecutive FuzzDataRoot objects share one folder and one data system, that each
 * leaves the folder empty and restores the global file system, and that a buffer left locked is
 * reported. The inner scopes matter, as the cleaning and the lock check happen in the destructor.
 */
#include "Fuzz/FuzzDataRoot.h"

#include "Core/File/FileSystem.h"
#include "Fuzz/FuzzCheck.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_failures;

void RecordFailure(const char*, int, const char* text)
{
    g_failures.emplace_back(text);
}

const uint8_t kBytes[] = {'T', 'X', 'T', '\r', '\n'};

TEST(FuzzDataRootTest, InputsShareOneDataSystemSetUpOnceAndEachStartsFromAnEmptyRoot)
{
    OutputCapture capture;
    std::string root;
    {
        FuzzDataRoot first;
        root = first.Root();
        // A nested file, an empty file and an empty folder each have to be removed by the cleanup.
        ASSERT_FALSE(first.Write("String/Deep/en.string", kBytes, sizeof(kBytes)).empty());
        ASSERT_FALSE(first.Write("top.txt", kBytes, 0).empty());
        std::filesystem::create_directories(first.Path("Empty/Folder"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(root));
    EXPECT_TRUE(std::filesystem::is_empty(root));

    // Drops what the first root may have printed while setting up the shared data system.
    capture.Clear();
    FileSystem* const fileSystemBefore = g_fileSystem;
    {
        FuzzDataRoot second;
        EXPECT_EQ(second.Root(), root);
        EXPECT_EQ(g_dataSystem, &second.GetDataSystem());
        EXPECT_EQ(second.GetDataSystem().GetActiveProvider(), DataProvider::FileSystem);
        EXPECT_EQ(std::string(second.GetDataSystem().GetRootPath()), root);
        EXPECT_NE(g_fileSystem, fileSystemBefore);
    }
    EXPECT_EQ(g_fileSystem, fileSystemBefore);
    // Set up once: a later input's root makes no report of a new set-up.
    EXPECT_TRUE(capture.Prints().empty());
}

TEST(FuzzDataRootTest, AnInputThatLeavesTheSharedBufferLockedFails)
{
    g_failures.clear();
    SetFuzzFailureHandler(RecordFailure);
    uint8_t* buffer = nullptr;
    {
        FuzzDataRoot root;
        buffer = root.GetDataSystem().GetStreamBuffer().Lock("left open", 16);
    }
    // Reset only after the scope above has closed, since its destructor raises the failure.
    SetFuzzFailureHandler(nullptr);
    // The lock outlives the first root, so a second one reaches the same buffer and unlocks it
    // before its own destructor checks.
    FuzzDataRoot next;
    next.GetDataSystem().GetStreamBuffer().Unlock(buffer);
    EXPECT_EQ(g_failures, std::vector<std::string>{"!dataSystem.GetStreamBuffer().IsLocked()"});
}
}

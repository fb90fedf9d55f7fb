/*
 * Checks that a watcher reports a changed file once, to the owner and item it was registered with.
 * Files are written to a temporary folder, their times are moved by hand, and CheckForChanges is
 * called directly, so no waiting is involved.
 */
#include "Core/Data/FileWatcher.h"

#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
class RecordingOwner : public FileWatcherOwner
{
public:
    void OnFileChanged(void* item, const char* path) override { changes.emplace_back(item, path); }

    std::vector<std::pair<void*, std::string>> changes;
};

class FileWatcherTest : public testing::Test
{
protected:
    // The earlier global is saved in the initialiser list, before the body replaces it.
    FileWatcherTest()
        : previousFileSystem(g_fileSystem)
    {
        g_fileSystem = &fileSystem;
    }
    ~FileWatcherTest() override { g_fileSystem = previousFileSystem; }

    std::string Write(const char* name)
    {
        const std::string path = folder.Path() + "/" + name;
        std::ofstream(path) << name;
        return path;
    }

    // Moves the time three seconds ahead instead of writing again, since a second write could fall
    // within the same time step and go unnoticed.
    static void Touch(const std::string& path)
    {
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(3));
    }

    ScopedTempFolder folder;
    PosixFileSystem fileSystem;
    FileSystem* previousFileSystem;
    FileWatcher watcher;
    RecordingOwner owner;
};
}

TEST_F(FileWatcherTest, AChangedFileIsReportedOnceToItsOwnerUnlessSuspended)
{
    int first = 0;
    int second = 0;
    const std::string firstPath = Write("first.txt");
    const std::string secondPath = Write("second.txt");
    watcher.Register(&owner, &first, firstPath.c_str());
    watcher.Register(&owner, &second, secondPath.c_str());
    EXPECT_EQ(watcher.CheckForChanges(), 0);

    Touch(secondPath);
    // A check while suspended returns 0 without using up the change: the next one after resuming
    // still reports it, and the one after that does not.
    watcher.SetSuspended(true);
    EXPECT_EQ(watcher.CheckForChanges(), 0);
    watcher.SetSuspended(false);
    EXPECT_EQ(watcher.CheckForChanges(), 1);
    ASSERT_EQ(owner.changes.size(), 1u);
    EXPECT_EQ(owner.changes[0].first, &second);
    EXPECT_EQ(owner.changes[0].second, secondPath);
    EXPECT_EQ(watcher.CheckForChanges(), 0);

    watcher.Unregister(&owner, &second);
    Touch(secondPath);
    std::filesystem::remove(firstPath);
    // The removed first file is still registered here, yet its absence does not count as a change.
    EXPECT_EQ(watcher.CheckForChanges(), 0) << "an unwatched file, and a missing one";
    EXPECT_FALSE(watcher.IsWatched(&owner, &second));
    watcher.UnregisterOwner(&owner);
    EXPECT_EQ(watcher.Count(), 0);
}

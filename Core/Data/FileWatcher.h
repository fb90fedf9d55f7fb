// Watches the data files that systems loaded, so that a file edited while the program runs is
// loaded again. Each watch is an (owner, item, path) entry; a check compares every watched
// file's modification time with the one seen when it was registered or last reloaded, and tells
// the owner of each changed file. While suspended, a check reloads nothing. Main thread only.
#pragma once

#include "Core/Data/FileWatcherOwner.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class FileWatcher
{
public:
    FileWatcher() = default;
    // Every owner has unregistered by now.
    ~FileWatcher();
    FileWatcher(const FileWatcher&) = delete;
    FileWatcher& operator=(const FileWatcher&) = delete;

    // Watches path for owner's item; an (owner, item) already watched takes the new path.
    void Register(FileWatcherOwner* owner, void* item, const char* path);
    // Forgets the entry of (owner, item); one that is not watched is left alone.
    void Unregister(FileWatcherOwner* owner, void* item);
    // Forgets every entry of owner.
    void UnregisterOwner(FileWatcherOwner* owner);

    // Tells the owner of each watched file whose modification time differs from the one last
    // seen; nothing while suspended. A file that cannot be found is skipped until it reappears.
    // The number of owners told.
    int32_t CheckForChanges();

    void SetSuspended(bool suspended) { isSuspended = suspended; }
    bool IsSuspended() const { return isSuspended; }
    int32_t Count() const { return entries.Count(); }
    bool IsWatched(const FileWatcherOwner* owner, const void* item) const;

private:
    struct Entry
    {
        FileWatcherOwner* owner = nullptr;
        void* item = nullptr;
        FixedString<261> path;
        uint64_t lastWriteTime = 0;
    };

    int32_t FindEntry(const FileWatcherOwner* owner, const void* item) const;
    static uint64_t ReadLastWriteTime(const char* path);

    DynamicVector<Entry> entries;
    bool isSuspended = false;
};

extern FileWatcher* g_fileWatcher;

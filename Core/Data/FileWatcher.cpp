/*
 * Keeps a flat list of watched files, keyed by owner and item, and polls their modification times.
 * Registering stores the time read at that moment as the baseline; a check reads the times again
 * and calls the owner back where one differs. A time of 0 stands for a file whose time could not
 * be read and triggers no call.
 */
#include "Core/Data/FileWatcher.h"

#include "Core/File/FileSystem.h"
#include "Core/Utility/Output.h"

FileWatcher* g_fileWatcher = nullptr;

FileWatcher::~FileWatcher()
{
    ASSERT(entries.Count() == 0);
}

void FileWatcher::Register(FileWatcherOwner* owner, void* item, const char* path)
{
    if (!ASSERT(owner != NULL) || !ASSERT(path != NULL))
        return;
    const int32_t index = FindEntry(owner, item);
    // A pair already watched reuses its entry, so FindEntry has at most one match for it.
    Entry& entry = index >= 0 ? entries[index] : entries.PushBack();
    entry.owner = owner;
    entry.item = item;
    entry.path = path;
    entry.lastWriteTime = ReadLastWriteTime(path);
}

void FileWatcher::Unregister(FileWatcherOwner* owner, void* item)
{
    const int32_t index = FindEntry(owner, item);
    if (index >= 0)
        entries.RemoveAt(index);
}

void FileWatcher::UnregisterOwner(FileWatcherOwner* owner)
{
    // Walks down from the end so that a removal cannot move an unvisited entry past the index.
    for (int32_t i = entries.Count() - 1; i >= 0; --i)
    {
        if (entries[i].owner == owner)
            entries.RemoveAt(i);
    }
}

int32_t FileWatcher::CheckForChanges()
{
    if (isSuspended)
        return 0;
    int32_t toldCount = 0;
    // An owner's reload may register or unregister entries: walk by index and look the entry up
    // again after each call.
    for (int32_t i = 0; i < entries.Count(); ++i)
    {
        const uint64_t lastWriteTime = ReadLastWriteTime(entries[i].path);
        // Tests for a different time, not a newer one, so a file replaced by an older copy also
        // counts as changed.
        if (lastWriteTime == 0 || lastWriteTime == entries[i].lastWriteTime)
            continue;
        entries[i].lastWriteTime = lastWriteTime;
        // A copy, because the owner may change the list during the call and a reference into it,
        // path included, could then dangle.
        const Entry changed = entries[i];
        changed.owner->OnFileChanged(changed.item, changed.path);
        ++toldCount;
    }
    return toldCount;
}

bool FileWatcher::IsWatched(const FileWatcherOwner* owner, const void* item) const
{
    return FindEntry(owner, item) >= 0;
}

int32_t FileWatcher::FindEntry(const FileWatcherOwner* owner, const void* item) const
{
    for (int32_t i = 0; i < entries.Count(); ++i)
    {
        if (entries[i].owner == owner && entries[i].item == item)
            return i;
    }
    return -1;
}

uint64_t FileWatcher::ReadLastWriteTime(const char* path)
{
    uint64_t lastWriteTime = 0;
    if (g_fileSystem == nullptr || !g_fileSystem->GetLastWriteTime(lastWriteTime, path))
        return 0;
    return lastWriteTime;
}

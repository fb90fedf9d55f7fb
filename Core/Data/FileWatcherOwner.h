// The owner of watched data files: told when a file it registered with the file watcher has
// changed on disk, so it can load the item again.
#pragma once

class FileWatcherOwner
{
public:
    // item: the object the owner registered the file for; path: the file's path.
    virtual void OnFileChanged(void* item, const char* path) = 0;

protected:
    ~FileWatcherOwner() = default;
};

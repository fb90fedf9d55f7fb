// The user folder of fuzz entries that play recordings (whose playback may write diagnostics there),
// made once for the process and emptied after each input: the C library keeps each value
// $XDG_DATA_HOME is set to, and an input that leaves an allocation behind makes libFuzzer scan the
// whole heap for a leak after it.
#pragma once

#include "Support/ScopedTempFolder.h"

#include <filesystem>
#include <system_error>

class FuzzKeptUserFolder
{
public:
    FuzzKeptUserFolder() { Folder(); }
    ~FuzzKeptUserFolder()
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(Folder().Path(), error))
            std::filesystem::remove_all(entry.path(), error);
    }
    FuzzKeptUserFolder(const FuzzKeptUserFolder&) = delete;
    FuzzKeptUserFolder& operator=(const FuzzKeptUserFolder&) = delete;

private:
    static ScopedTempFolder& Folder()
    {
        static ScopedTempFolder folder(true);
        return folder;
    }
};

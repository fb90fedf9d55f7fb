// Where the user folder lies. The program entry fills it once at start-up,
// before any user folder is asked for; the file system reads it.
#pragma once

#include "Core/String/FixedString.h"

#include <cstdint>

struct UserFilePathInfo
{
    static constexpr int32_t kModeUnset = -1;
    // Base folder in the current folder.
    static constexpr int32_t kModeCurrentFolder = 0;
    // Base folder in the current folder, one folder per process id.
    static constexpr int32_t kModeCurrentFolderPerProcess = 1;
    // The stored root path.
    static constexpr int32_t kModeRootPath = 2;
    // The user's local application-data folder ($XDG_DATA_HOME, by default
    // ~/.local/share), then the root and application folder names.
    static constexpr int32_t kModeLocalAppData = 3;

    int32_t mode = kModeUnset;
    FixedString<256> baseFolderName;
    FixedString<256> rootPath;
    FixedString<256> rootFolderName;
    FixedString<256> appFolderName;
};

extern UserFilePathInfo* g_userFilePathInfo;

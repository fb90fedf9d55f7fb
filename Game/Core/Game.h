// The game object. MakeUniqueFilePath is the one way to name the files a
// run leaves behind: diagnostics, recordings and logs.
#pragma once

#include "Core/File/FileSystem.h"

#include <cstdint>

class Game
{
public:
    // "<id>_<start time stamp><extension>" in the user folder's sub-folder folderName (created when
    // missing), the id as a signed decimal; while a file of that name exists,
    // "<id>_<stamp>_<n><extension>" with n = 1, 2 and so on: the first free name.
    static FilePath MakeUniqueFilePath(const char* folderName, int64_t id, const char* extension);
};

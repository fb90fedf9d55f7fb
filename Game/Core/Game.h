// The game object: owns both match worlds, the game inputs and the user interface's roots and
// drives them once per frame; reached through g_game. So far it offers the one way to name the
// files a run leaves behind (diagnostics, recordings, logs).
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

// Where the files of a world package's terrain items lie, for the platform's terrain renderer,
// which reads and writes those files itself and knows nothing else of the world.
#pragma once

#include "Core/File/FileSystem.h"

class WorldPackage;

class TerrainPackageItem
{
public:
    // A path on disk that holds the item (a local package's own file, else a copy in the user
    // folder's "Temp"); empty when the item is missing (reported).
    static const char* GetFilePath(FilePath& out, const WorldPackage& worldPackage, const char* itemName);
    // The item's own path in a local package; empty, reported, for any other.
    static const char* GetLocalPath(FilePath& out, const WorldPackage& worldPackage, const char* itemName);
    // The package's name for the log.
    static const char* GetDisplayName(FilePath& out, const WorldPackage& worldPackage);
};

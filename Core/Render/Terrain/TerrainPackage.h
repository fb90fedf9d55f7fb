// The package of a map as its terrain renderer reads and writes its own items there: where an
// item's file lies, where a local package keeps it, and the package's name for the log. The game
// implements it over its world package; the platform's renderer sees only this.
#pragma once

#include "Core/File/FileSystem.h"

class TerrainPackage
{
public:
    // A path on disk that holds the item (a local package's own file, else a copy in the user
    // folder's "Temp"); empty when the item is missing (reported).
    virtual const char* GetFilePath(FilePath& out, const char* itemName) const = 0;
    // The item's own path in a local package; empty, reported, for any other.
    virtual const char* GetLocalPath(FilePath& out, const char* itemName) const = 0;
    // The package's name for the log.
    virtual const char* GetDisplayName(FilePath& out) const = 0;

protected:
    ~TerrainPackage() = default;
};

// One world package: the folder that holds a map's items (meta data, placed
// entities, points, polygons, terrain layers, navigation data, scripts, the
// mini-map image). It opens its items by name. Item names come from data, so
// they never reach outside the package's folder.
#pragma once

#include "Core/File/FileSystem.h"
#include "Core/String/FixedString.h"
#include "Game/World/WorldPackageSource.h"

#include <cstdint>

class Archivable;
class Archive;
class Stream;

class WorldPackage
{
public:
    static constexpr int32_t kPathCapacity = 261;
    using Path = FixedString<kPathCapacity>;
    static constexpr const char* kTempFolderName = "Temp";

    WorldPackage() = default;
    // The package of that name in the data root's "World" folder.
    explicit WorldPackage(const char* name);
    WorldPackage(WorldPackageSource source, const char* path);

    // The item as an archive of the caller's (closed through the data system's CloseArchive), or null
    // when it is missing (reported) or names no archive. expectedVersion -1 takes any version.
    Archive* CreateArchiveToRead(const char* itemName, int32_t expectedVersion) const;
    // The same for an item a package may leave out: null without a report when it is missing.
    Archive* CreateArchiveToReadIfPresent(const char* itemName, int32_t expectedVersion) const;
    // The item read into record; nothing when the package does not hold it or it does not open.
    void ReadItemIfPresent(const char* itemName, int32_t expectedVersion, Archivable& record) const;
    // The item as the data system's read stream (closed through its CloseStream), or null (reported).
    Stream* FindDataToRead(const char* itemName) const;
    // The same, null without a report for an item the package does not hold.
    Stream* FindDataToReadIfPresent(const char* itemName) const;
    // The item's path on disk for a LocalPath package; empty, with an assertion, for any other.
    const char* GetItemPath(FilePath& out, const char* itemName) const;
    // A path on disk that holds the item: a LocalPath package's own file, or a Data package's item
    // copied into the user folder's "Temp". Empty when the item is missing or the copy failed (reported),
    // and a failed copy leaves no file behind.
    const char* GetItemFilePath(FilePath& out, const char* itemName) const;
    // "data::\<path>" or "localpath::\<path>", for logs.
    const char* GetDisplayName(FilePath& out) const;

    WorldPackageSource GetSource() const { return source; }
    const char* GetPath() const { return path; }

private:
    // The data system's read stream on the item, or null (reported under requester; a missing item
    // only when reportIfMissing).
    Stream* OpenItemStream(const char* itemName, const char* requester, bool reportIfMissing = true) const;
    Archive* OpenItemArchive(const char* itemName, int32_t expectedVersion, const char* requester,
                             bool reportIfMissing) const;
    // The joined path of a LocalPath package's item, or false (reported) for a name outside the folder.
    bool BuildLocalItemPath(FilePath& out, const char* itemName) const;
    const char* CopyItemToTemp(FilePath& out, const char* itemName) const;

    WorldPackageSource source = WorldPackageSource::Invalid;
    Path path;
};

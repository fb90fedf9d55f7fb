/*
 * Passes each path or name request on to the world package, which fills the caller's buffer and
 * whose return value is handed back unchanged.
 */
#include "Game/Terrain/TerrainPackageItem.h"

#include "Game/World/WorldPackage.h"

const char* TerrainPackageItem::GetFilePath(FilePath& out, const char* itemName) const
{
    return worldPackage.GetItemFilePath(out, itemName);
}

const char* TerrainPackageItem::GetLocalPath(FilePath& out, const char* itemName) const
{
    return worldPackage.GetItemPath(out, itemName);
}

const char* TerrainPackageItem::GetDisplayName(FilePath& out) const
{
    return worldPackage.GetDisplayName(out);
}

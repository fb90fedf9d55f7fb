#include "Game/Terrain/TerrainPackageItem.h"

#include "Game/World/WorldPackage.h"

const char* TerrainPackageItem::GetFilePath(FilePath& out, const WorldPackage& worldPackage, const char* itemName)
{
    return worldPackage.GetItemFilePath(out, itemName);
}

const char* TerrainPackageItem::GetLocalPath(FilePath& out, const WorldPackage& worldPackage, const char* itemName)
{
    return worldPackage.GetItemPath(out, itemName);
}

const char* TerrainPackageItem::GetDisplayName(FilePath& out, const WorldPackage& worldPackage)
{
    return worldPackage.GetDisplayName(out);
}

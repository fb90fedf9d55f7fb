// A world package as the terrain renderer reads its items: the game's reader of the package behind
// the platform's TerrainPackage, so the platform knows nothing of the world. It refers to the
// package for as long as it lives.
#pragma once

#include "Core/Render/Terrain/TerrainPackage.h"

class WorldPackage;

class TerrainPackageItem final : public TerrainPackage
{
public:
    explicit TerrainPackageItem(const WorldPackage& worldPackage)
        : worldPackage(worldPackage)
    {
    }

    const char* GetFilePath(FilePath& out, const char* itemName) const override;
    const char* GetLocalPath(FilePath& out, const char* itemName) const override;
    const char* GetDisplayName(FilePath& out) const override;

private:
    const WorldPackage& worldPackage;
};

// A terrain surface of the tile counts and corner heights a test gives, loaded as the world loads
// one from the two items of a package "Fen" in the test's own data folder.
#pragma once

#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/WorldPackage.h"
#include "Support/HeightGridBytes.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"

#include <cstdint>
#include <string>
#include <vector>

class LoadedTerrainSurface
{
public:
    // Every corner at storedHeight x 0.01.
    void Load(const Size& tileCounts, uint16_t storedHeight = 0)
    {
        Load(tileCounts, std::vector<uint16_t>(static_cast<size_t>((tileCounts.width + 1) * (tileCounts.height + 1)),
                                               storedHeight));
    }

    // Row z = 0 first, (width + 1) x (height + 1) of them.
    void Load(const Size& tileCounts, const std::vector<uint16_t>& heights)
    {
        data.Write("World/Fen/terrainSurface.terrainSurface",
                   "TXT\r\nversionNumber 0\r\ntileCounts " + std::to_string(tileCounts.width) + ", " +
                       std::to_string(tileCounts.height) + "\r\nminCameraY 1\r\n");
        data.Write("World/Fen/terrainHeightGrid.terrainHeightGrid", HeightGridBytes(heights));
        surface.Clear();
        surface.LoadProperties(package);
        surface.LoadHeightGrid(surface.GetTileCounts(), package);
    }

    PoolRegistryScope pools;
    ScopedDataFolder data;
    WorldPackage package{"Fen"};
    TerrainSurface surface;
};

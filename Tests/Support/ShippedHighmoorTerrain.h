// The shipped map Highmoor's terrain surface, read from the shipped data for the life of a test
// scope, with the pool registry the data needs; whether the reading reported anything is kept.
#pragma once

#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/WorldPackage.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <string>
#include <vector>

class ShippedHighmoorTerrain
{
public:
    ShippedHighmoorTerrain()
    {
        data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
        OutputCapture capture;
        surface.LoadProperties(package);
        surface.LoadHeightGrid(surface.GetTileCounts(), package);
        reports = capture.Errors();
        for (const std::string& assert : capture.Asserts())
            reports.push_back(assert);
    }

    PoolRegistryScope pools;
    ScopedDataFolder data;
    const WorldPackage package{"Highmoor"};
    TerrainSurface surface;
    // The errors and assertions the reading reported.
    std::vector<std::string> reports;
};

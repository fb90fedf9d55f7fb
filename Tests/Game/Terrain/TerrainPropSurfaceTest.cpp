#include "Game/Terrain/TerrainPropSurface.h"

#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/WorldPackage.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

TEST(TerrainPropSurfaceTest, WithoutTrianglesTheGroundIsTheTerrain)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    data.Write("World/Fen/terrainSurface.terrainSurface", "TXT\r\nversionNumber 0\r\ntileCounts 1, 1\r\n");
    // Corners 2, 4, 6, 8 (x first, then z).
    data.Write("World/Fen/terrainHeightGrid.terrainHeightGrid", std::string("\xC8\0\x90\x01\x58\x02\x20\x03", 8));
    const WorldPackage package("Fen");
    TerrainSurface terrain;
    terrain.LoadProperties(package);
    terrain.LoadHeightGrid(terrain.GetTileCounts(), package);
    const TerrainPropSurface surface(terrain);

    EXPECT_TRUE(surface.GetGroundPosition(0.0f, 0.5f).IsEqual(Vector3(0.0f, 4.0f, 0.5f)));
    // The height comes from under the position, whatever its own y.
    EXPECT_TRUE(surface.GetGroundPosition(Vector3(0.5f, 99.0f, 0.0f)).IsEqual(Vector3(0.5f, 3.0f, 0.0f)));
    EXPECT_TRUE(surface.GetGroundPosition(-1.0f, 0.5f).IsEqual(Vector3(-1.0f, 0.0f, 0.5f)));
}

#include "Game/Terrain/TerrainSurface.h"

#include "Game/World/WorldPackage.h"
#include "Support/HeightGridBytes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

std::string Properties(const std::string& tileCounts, const std::string& minCameraY = "12.5")
{
    return "TXT\r\nversionNumber 0\r\ntileCounts " + tileCounts + "\r\nminCameraY " + minCameraY + "\r\n";
}

class TerrainSurfaceTest : public testing::Test
{
protected:
    void WriteItems(const std::string& properties, const std::string& heightGrid)
    {
        data.Write("World/Fen/terrainSurface.terrainSurface", properties);
        data.Write("World/Fen/terrainHeightGrid.terrainHeightGrid", heightGrid);
    }

    // Both items, in the order and with the counts the world loads them.
    void Load(TerrainSurface& surface)
    {
        surface.LoadProperties(package);
        surface.LoadHeightGrid(surface.GetTileCounts(), package);
    }

    PoolRegistryScope pools;
    ScopedDataFolder data;
    WorldPackage package{"Fen"};
};

// 2 x 2 tiles; the corners (x, z) hold, row by row from z = 0:
//   1 2 3
//   3 4 5
//   5 6 10
const std::vector<uint16_t> kTwoByTwo = {100, 200, 300, 300, 400, 500, 500, 600, 1000};
}

TEST_F(TerrainSurfaceTest, HeightsInterpolateOverTheTwoTrianglesOfATileAndAreZeroOffTheTiles)
{
    WriteItems(Properties("2, 2"), HeightGridBytes(kTwoByTwo));
    OutputCapture capture;
    TerrainSurface surface;
    Load(surface);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(Size(2, 2), surface.GetTileCounts());
    EXPECT_EQ(Size(3, 3), surface.GetHeightGridSize());
    EXPECT_FLOAT_EQ(12.5f, surface.GetMinCameraY());
    EXPECT_EQ(10.0f, surface.GetGridHeight(Point(2, 2)));

    struct Case
    {
        float x;
        float z;
        float height;
        bool isOnATile;
    };
    const Case cases[] = {
        // Lower triangle of tile (0, 0): h00 1, h10 2, h01 3.
        {0.25f, 0.25f, 1.0f + 0.25f * 1.0f + 0.25f * 2.0f, true},
        // Upper triangle: h11 4, h01 3, h10 2.
        {0.75f, 0.75f, 4.0f + 0.25f * -1.0f + 0.25f * -2.0f, true},
        // On the diagonal the two triangles meet.
        {0.5f, 0.5f, 2.5f, true},
        // Vertices, and a position on a tile's near edge.
        {1.0f, 1.0f, 4.0f, true},
        {0.0f, 1.0f, 3.0f, true},
        {1.0f, 1.5f, 5.0f, true},
        // Upper triangle of the last tile reaches the highest corner.
        {1.75f, 1.75f, 10.0f + 0.25f * (6.0f - 10.0f) + 0.25f * (5.0f - 10.0f), true},
        // Off the tiles, and on the far edges, which belong to no tile.
        {-0.5f, 3.0f, 0.0f, false},
        {-0.001f, 1.0f, 0.0f, false},
        {2.0f, 0.0f, 0.0f, false},
        {0.0f, 2.0f, 0.0f, false},
        {1.0e30f, 1.0f, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        EXPECT_FLOAT_EQ(c.height, surface.GetHeight(c.x, c.z));
        EXPECT_EQ(c.isOnATile, surface.ContainsTile(c.x, c.z));
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(TerrainSurfaceTest, CentresLieOnTheGround)
{
    WriteItems(Properties("2, 2"), HeightGridBytes(kTwoByTwo));
    TerrainSurface surface;
    Load(surface);
    const Vector3 center = surface.GetCenter();
    EXPECT_TRUE(center.IsEqual(Vector3(1.0f, 4.0f, 1.0f)));
    const Vector3 tileCenter = surface.GetTileCenter(Point(1, 1));
    EXPECT_TRUE(tileCenter.IsEqual(Vector3(1.5f, (4.0f + 5.0f + 10.0f + 6.0f) * 0.25f, 1.5f)));

    WriteItems(Properties("128, 64"), HeightGridBytes(std::vector<uint16_t>(129 * 65, 0)));
    TerrainSurface wide;
    Load(wide);
    EXPECT_TRUE(wide.GetCenter().IsEqual(Vector3(64.0f, 0.0f, 32.0f)));
}

TEST_F(TerrainSurfaceTest, APositionIsTestedAgainstTheSizeTheCallerGives)
{
    const Size size(4, 2);
    EXPECT_TRUE(TerrainSurface::ContainsPosition(Vector3(3.9f, 100.0f, 0.0f), size));
    EXPECT_FALSE(TerrainSurface::ContainsPosition(Vector3(4.0f, 0.0f, 1.0f), size));
    EXPECT_FALSE(TerrainSurface::ContainsPosition(Vector3(1.0f, 0.0f, -0.5f), size));
    EXPECT_FALSE(TerrainSurface::ContainsPosition(Vector3(1.0f, 0.0f, 2.0f), size));
}

TEST_F(TerrainSurfaceTest, AHeightGridOfTheWrongSizeIsReportedAndLeavesEveryHeightZero)
{
    WriteItems(Properties("2, 2"), HeightGridBytes(kTwoByTwo));
    TerrainSurface surface;
    Load(surface);
    ASSERT_EQ(4.0f, surface.GetHeight(1.0f, 1.0f));

    // The same tile counts again, so the grid keeps its block: the old heights must not survive.
    for (const std::string& heightGrid : Strings{HeightGridBytes(kTwoByTwo) + "!"})
    {
        WriteItems(Properties("2, 2"), heightGrid);
        OutputCapture capture;
        Load(surface);
        ASSERT_EQ(1u, capture.Errors().size());
        EXPECT_EQ(0u, capture.Errors()[0].find("Terrain height grid has ")) << capture.Errors()[0];
        EXPECT_TRUE(capture.Asserts().empty());
        for (int32_t z = 0; z < 3; ++z)
        {
            for (int32_t x = 0; x < 3; ++x)
                EXPECT_EQ(0.0f, surface.GetGridHeight(Point(x, z))) << x << ", " << z;
        }
        EXPECT_EQ(0.0f, surface.GetHeight(1.0f, 1.0f));
    }
}

TEST_F(TerrainSurfaceTest, TileCountsBeyondTheHeightsThePackageHoldsAreRefusedBeforeAnyGridIsSized)
{
    for (const std::string& tileCounts : Strings{"2, 3", "3, 2", "4096, 4096"})
    {
        SCOPED_TRACE(tileCounts);
        WriteItems(Properties(tileCounts), HeightGridBytes(kTwoByTwo));
        OutputCapture capture;
        TerrainSurface surface;
        surface.LoadProperties(package);
        ASSERT_EQ(1u, capture.Errors().size());
        EXPECT_NE(std::string::npos, capture.Errors()[0].find("terrainSurface.terrainSurface(4) : Terrain tile counts "
                                                              "exceed the height grid. width = "))
            << capture.Errors()[0];
        EXPECT_EQ(Size(), surface.GetTileCounts());
    }
}

TEST_F(TerrainSurfaceTest, AMissingHeightGridLeavesEveryHeightZero)
{
    data.Write("World/Fen/terrainSurface.terrainSurface", Properties("1, 1"));
    OutputCapture capture;
    TerrainSurface surface;
    Load(surface);
    EXPECT_EQ(1u, capture.Errors().size());
    EXPECT_EQ(Size(2, 2), surface.GetHeightGridSize());
    EXPECT_EQ(0.0f, surface.GetGridHeight(Point(1, 1)));
}

TEST_F(TerrainSurfaceTest, TileCountsOutOfRangeAreReportedAndSizeNoGrid)
{
    for (const std::string& tileCounts : Strings{"8193, 4", "4, -1", "2147483647, 2147483647", "0, 3"})
    {
        SCOPED_TRACE(tileCounts);
        WriteItems(Properties(tileCounts), HeightGridBytes(kTwoByTwo));
        OutputCapture capture;
        TerrainSurface surface;
        Load(surface);
        const bool isZeroCount = tileCounts == "0, 3";
        EXPECT_EQ(isZeroCount ? 0u : 1u, capture.Errors().size());
        EXPECT_EQ(isZeroCount ? Size(0, 3) : Size(), surface.GetTileCounts());
        EXPECT_EQ(Strings{"tileCounts.width > 0 && tileCounts.height > 0"}, capture.Asserts());
        EXPECT_EQ(Size(), surface.GetHeightGridSize());
        EXPECT_EQ(0.0f, surface.GetHeight(0.5f, 0.5f));
        EXPECT_FALSE(surface.ContainsTile(0.5f, 0.5f));
    }
}

TEST_F(TerrainSurfaceTest, AMissingPropertiesItemLeavesTheSurfaceEmpty)
{
    OutputCapture capture;
    TerrainSurface surface;
    Load(surface);
    EXPECT_EQ(Size(), surface.GetTileCounts());
    EXPECT_EQ(Strings{"tileCounts.width > 0 && tileCounts.height > 0"}, capture.Asserts());
    EXPECT_TRUE(surface.GetCenter().IsEqual(Vector3()));
}

TEST_F(TerrainSurfaceTest, CountsOtherThanTheSurfacesOwnAreRefused)
{
    WriteItems(Properties("2, 2"), HeightGridBytes(kTwoByTwo));
    TerrainSurface surface;
    surface.LoadProperties(package);
    OutputCapture capture;
    surface.LoadHeightGrid(Size(3, 2), package);
    EXPECT_EQ(Strings{"tileCounts == _tileCounts"}, capture.Asserts());
    EXPECT_EQ(Size(), surface.GetHeightGridSize());
}

TEST_F(TerrainSurfaceTest, ACornerOutsideTheGridIsReported)
{
    WriteItems(Properties("2, 2"), HeightGridBytes(kTwoByTwo));
    TerrainSurface surface;
    Load(surface);
    OutputCapture capture;
    EXPECT_EQ(0.0f, surface.GetGridHeight(Point(3, 0)));
    EXPECT_EQ(0.0f, surface.GetGridHeight(Point(0, -1)));
    EXPECT_EQ(Strings({"IsHeightCoordValid(heightCoord)", "IsHeightCoordValid(heightCoord)"}), capture.Asserts());
}

TEST(TerrainSurfaceDataTest, TheShippedMapLoadsWithTilesAndRelief)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    OutputCapture capture;
    const WorldPackage package("Highmoor");
    TerrainSurface surface;
    surface.LoadProperties(package);
    surface.LoadHeightGrid(surface.GetTileCounts(), package);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(Size(128, 128), surface.GetTileCounts());
    EXPECT_GT(surface.GetMinCameraY(), 0.0f);
    float lowest = surface.GetGridHeight(Point(0, 0));
    float highest = lowest;
    for (int32_t z = 0; z <= 128; ++z)
    {
        for (int32_t x = 0; x <= 128; ++x)
        {
            lowest = std::min(lowest, surface.GetGridHeight(Point(x, z)));
            highest = std::max(highest, surface.GetGridHeight(Point(x, z)));
        }
    }
    EXPECT_GT(highest - lowest, 1.0f);
    EXPECT_TRUE(surface.ContainsTile(surface.GetCenter().x, surface.GetCenter().z));
}

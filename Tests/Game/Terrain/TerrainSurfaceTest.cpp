/*
 * Checks the terrain's height data from loading to its uses: interpolated heights, normals,
 * tangents, bounds, tile ranges, ray casts and shader parameters. The tests write a properties
 * item and a height grid into a temporary package and load them, properties first, because the
 * tile counts read there size the grid. Small hand-made grids keep the expected values easy to
 * work out. Bad input must leave zero heights or an empty surface, with a known report.
 */
#include "Game/Terrain/TerrainSurface.h"

#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/Ray.h"
#include "Game/World/WorldPackage.h"
#include "Support/ExpectNearBasis.h"
#include "Support/HeightGridBytes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ShippedHighmoorTerrain.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Builds the properties item as text. Both fields can be varied, and the result always has four
// lines, which matters where a test compares the line number in an error.
std::string Properties(const std::string& tileCounts, const std::string& minCameraY = "12.5")
{
    return "TXT\r\nversionNumber 0\r\ntileCounts " + tileCounts + "\r\nminCameraY " + minCameraY + "\r\n";
}

class TerrainSurfaceTest : public testing::Test
{
protected:
    // Writes to the same two paths each time, so a test can replace the map and load it again into
    // the same surface.
    void WriteItems(const std::string& properties, const std::string& heightGrid)
    {
        data.Write("World/Fen/terrainSurface.terrainSurface", properties);
        data.Write("World/Fen/terrainHeightGrid.terrainHeightGrid", heightGrid);
    }

    // Both items, in the order and with the counts the world loads them.
    void Load(TerrainSurface& surface)
    {
        // Must run first: the next call passes on the tile counts that this one has read.
        surface.LoadProperties(package);
        surface.LoadHeightGrid(surface.GetTileCounts(), package);
    }

    PoolRegistryScope pools;
    ScopedDataFolder data;
    // The name matches the World/Fen folder that WriteItems fills.
    WorldPackage package{"Fen"};
};

// 2 x 2 tiles; the corners (x, z) hold, row by row from z = 0:
//   1 2 3
//   3 4 5
//   5 6 10
const std::vector<uint16_t> kTwoByTwo = {100, 200, 300, 300, 400, 500, 500, 600, 1000};

// 3 x 2 tiles, flat but for two corners on the far side: (2, 1) at 1 and (2, 2) at 2.
const std::vector<uint16_t> kThreeByTwoRidge = {0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 200, 0};

// Lets the tables give directions in simple proportions: (-1, 1, 0) becomes about (-0.707, 0.707,
// 0).
Vector3 TerrainDirection(float x, float y, float z)
{
    Vector3 v(x, y, z);
    return v.Normalize();
}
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
    // The raw value 1000 is read as 10.0, so heights are stored in hundredths.
    EXPECT_EQ(10.0f, surface.GetGridHeight(Point(2, 2)));

    // A height of 0 can also be real ground, so whether the position is on a tile is checked on
    // its own.
    struct Case
    {
        float x;
        float z;
        float height;
        bool isOnATile;
    };
    // A tile is split along the diagonal from h10 to h01. Below it the height starts at h00 and
    // adds the slopes towards h10 and h01; above it the height starts at h11 and uses the
    // distances back from the far corner. At (1.75, 1.75) that is 10 - 1 - 1.25 = 7.75. The value
    // 1.0e30 doesn't fit an int32_t, so it has to be turned away before it is converted to a tile
    // coordinate.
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
    // Asking for a height off the tiles gives 0 without an assert, unlike asking for a grid corner
    // outside the grid.
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(TerrainSurfaceTest, HeightsOfAMapWiderThanDeepComeFromTheCornersOfTheirOwnTile)
{
    // A grid row holds 4 corners here, one more than the tiles along x, so corner (2, 1) is
    // element 1 x 4 + 2 = 6. On a square map, stepping by the depth instead of the width would go
    // unnoticed.
    WriteItems(Properties("3, 2"), HeightGridBytes(kThreeByTwoRidge));
    OutputCapture capture;
    TerrainSurface surface;
    Load(surface);
    struct Case
    {
        float x;
        float z;
        float height;
    };
    const Case cases[] = {
        // Upper triangle of tile (1, 1): h11 2, h01 0, h10 1.
        {1.75f, 1.75f, 2.0f + 0.25f * -2.0f + 0.25f * -1.0f},
        // Lower triangle of tile (2, 1): h00 1, h10 0, h01 2.
        {2.25f, 1.25f, 1.0f + 0.25f * -1.0f + 0.25f * 1.0f},
        // The near edge of tile (2, 0) runs up to the ridge.
        {2.0f, 0.5f, 0.5f},
        // Upper triangle of the last tile: h11 0, h01 2, h10 0; and a tile of the flat side.
        {2.75f, 1.75f, 0.25f * 2.0f},
        {0.5f, 1.5f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        EXPECT_FLOAT_EQ(c.height, surface.GetHeight(c.x, c.z));
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(TerrainSurfaceTest, CentresLieOnTheGround)
{
    WriteItems(Properties("2, 2"), HeightGridBytes(kTwoByTwo));
    TerrainSurface surface;
    Load(surface);
    const Vector3 center = surface.GetCenter();
    // The middle of 2 x 2 tiles is the corner (1, 1), whose height is 4.
    EXPECT_TRUE(center.IsEqual(Vector3(1.0f, 4.0f, 1.0f)));
    const Vector3 tileCenter = surface.GetTileCenter(Point(1, 1));
    // The height is the mean of the four corners, 25 / 4 = 6.25. GetHeight at the same spot
    // follows the diagonal and gives (5 + 6) / 2 = 5.5, so the two can't be swapped.
    EXPECT_TRUE(tileCenter.IsEqual(Vector3(1.5f, (4.0f + 5.0f + 10.0f + 6.0f) * 0.25f, 1.5f)));

    // Different width and depth show that x comes from the width and z from the depth.
    WriteItems(Properties("128, 64"), HeightGridBytes(std::vector<uint16_t>(129 * 65, 0)));
    TerrainSurface wide;
    Load(wide);
    EXPECT_TRUE(wide.GetCenter().IsEqual(Vector3(64.0f, 0.0f, 32.0f)));
}

TEST_F(TerrainSurfaceTest, APositionIsTestedAgainstTheSizeTheCallerGives)
{
    // Positions count from 0 up to but not including the size, so x = 4 and z = 2 are already
    // outside. The height of 100 plays no part.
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
        // Finding the text at index 0 means that the message starts with it; the rest of the
        // message is left open.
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
    // The package holds 9 heights, while 2 x 3 and 3 x 2 tiles both need 12, and 4096 x 4096 would
    // need over 16 million.
    for (const std::string& tileCounts : Strings{"2, 3", "3, 2", "4096, 4096"})
    {
        SCOPED_TRACE(tileCounts);
        WriteItems(Properties(tileCounts), HeightGridBytes(kTwoByTwo));
        OutputCapture capture;
        TerrainSurface surface;
        // LoadHeightGrid isn't called here, so the refusal has to come from reading the
        // properties.
        surface.LoadProperties(package);
        ASSERT_EQ(1u, capture.Errors().size());
        EXPECT_NE(std::string::npos, capture.Errors()[0].find("terrainSurface.terrainSurface(5) : Terrain tile counts "
                                                              "exceed the height grid. width = "))
            << capture.Errors()[0];
        EXPECT_EQ(Size(), surface.GetTileCounts());
    }
}

TEST_F(TerrainSurfaceTest, AMissingHeightGridLeavesEveryHeightZero)
{
    // No height grid is written. The tile counts are still accepted and the grid is sized to 2 x 2
    // corners, all of them 0.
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
    // Adding one to 2147483647 for the corner count would overflow an int32_t, so the range has to
    // be checked before any size is worked out.
    for (const std::string& tileCounts : Strings{"8193, 4", "4, -1", "2147483647, 2147483647", "0, 3"})
    {
        SCOPED_TRACE(tileCounts);
        WriteItems(Properties(tileCounts), HeightGridBytes(kTwoByTwo));
        OutputCapture capture;
        TerrainSurface surface;
        Load(surface);
        // A count of 0 is in range for the properties, so it is kept without an error, and it is
        // the grid load that then refuses it.
        const bool isZeroCount = tileCounts == "0, 3";
        EXPECT_EQ(isZeroCount ? 0u : 1u, capture.Errors().size());
        EXPECT_EQ(isZeroCount ? Size(0, 3) : Size(), surface.GetTileCounts());
        // Counts that were refused are left at zero, so the grid load raises this same assert in
        // all four cases.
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
    // Without tiles the centre is the zero vector.
    EXPECT_TRUE(surface.GetCenter().IsEqual(Vector3()));
}

TEST_F(TerrainSurfaceTest, CountsOtherThanTheSurfacesOwnAreRefused)
{
    WriteItems(Properties("2, 2"), HeightGridBytes(kTwoByTwo));
    TerrainSurface surface;
    surface.LoadProperties(package);
    OutputCapture capture;
    // The surface has 2 x 2 tiles. Other counts are refused and the grid stays unsized, although
    // the package holds a valid grid.
    surface.LoadHeightGrid(Size(3, 2), package);
    EXPECT_EQ(Strings{"tileCounts == _tileCounts"}, capture.Asserts());
    EXPECT_EQ(Size(), surface.GetHeightGridSize());

    // The tiles are still there, their corners not: a height asked of one reports each corner.
    capture.Clear();
    EXPECT_EQ(0.0f, surface.GetHeight(0.5f, 0.5f));
    // GetHeight fetches all four corners, though one triangle uses three of them, hence four
    // asserts.
    EXPECT_EQ(Strings(4, "IsHeightCoordValid(heightCoord)"), capture.Asserts());
}

TEST_F(TerrainSurfaceTest, ACornerOutsideTheGridIsReported)
{
    WriteItems(Properties("2, 2"), HeightGridBytes(kTwoByTwo));
    TerrainSurface surface;
    Load(surface);
    OutputCapture capture;
    // Two tiles along x have corners 0 to 2, so 3 is the first one outside.
    EXPECT_EQ(0.0f, surface.GetGridHeight(Point(3, 0)));
    EXPECT_EQ(0.0f, surface.GetGridHeight(Point(0, -1)));
    EXPECT_EQ(Strings({"IsHeightCoordValid(heightCoord)", "IsHeightCoordValid(heightCoord)"}), capture.Asserts());
}

TEST(TerrainSurfaceDataTest, TheShippedMapLoadsWithTilesAndRelief)
{
    const ShippedHighmoorTerrain highmoor;
    EXPECT_TRUE(highmoor.reports.empty());
    const TerrainSurface& surface = highmoor.surface;
    EXPECT_EQ(Size(128, 128), surface.GetTileCounts());
    EXPECT_GT(surface.GetMinCameraY(), 0.0f);
    float lowest = surface.GetGridHeight(Point(0, 0));
    float highest = lowest;
    // Runs up to and including 128, because 128 tiles have 129 corners on a side.
    for (int32_t z = 0; z <= 128; ++z)
    {
        for (int32_t x = 0; x <= 128; ++x)
        {
            lowest = std::min(lowest, surface.GetGridHeight(Point(x, z)));
            highest = std::max(highest, surface.GetGridHeight(Point(x, z)));
        }
    }
    // A grid that failed to load would be all zeros, and this difference in height rules that out.
    EXPECT_GT(highest - lowest, 1.0f);
    EXPECT_TRUE(surface.ContainsTile(surface.GetCenter().x, surface.GetCenter().z));
}

TEST_F(TerrainSurfaceTest, GridNormalsAreThoseOfOneTriangleAtTheVertexChosenByWhereItLies)
{
    // Twelve equal heights cover the inside, both far edges and the far corner, and the normal
    // must point straight up at all of them.
    WriteItems(Properties("3, 2"), HeightGridBytes(std::vector<uint16_t>(12, 700)));
    TerrainSurface flat;
    Load(flat);
    for (int32_t z = 0; z < 3; ++z)
    {
        for (int32_t x = 0; x < 4; ++x)
            EXPECT_TRUE(flat.GetGridNormal(Point(x, z)).IsEqual(Vector3(0.0f, 1.0f, 0.0f))) << x << ", " << z;
    }

    WriteItems(Properties("3, 2"), HeightGridBytes(kThreeByTwoRidge));
    TerrainSurface ridge;
    Load(ridge);
    struct Case
    {
        Point vertex;
        Vector3 normal;
    };
    // For a slope s along x the normal is (-s, 1, 0) before it is normalized. At (1, 1) the ground
    // rises from 0 to 1 towards +x, which gives (-1, 1, 0). At (3, 2) the neighbour at -x is 2
    // higher, so the ground falls by 2 towards +x and the result is (2, 1, 0).
    const Case cases[] = {
        // Inside: towards +z and +x.
        {Point(0, 0), Vector3(0.0f, 1.0f, 0.0f)},
        {Point(1, 1), TerrainDirection(-1.0f, 1.0f, 0.0f)},
        // The far corner: towards -z and -x.
        {Point(3, 2), TerrainDirection(2.0f, 1.0f, 0.0f)},
        // The far x edge: towards -x and +z.
        {Point(3, 1), TerrainDirection(1.0f, 1.0f, 0.0f)},
        // The far z edge: towards +x and -z.
        {Point(1, 2), TerrainDirection(-2.0f, 1.0f, 0.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.vertex.x << ", " << c.vertex.y);
        ExpectVectorNear(c.normal, ridge.GetGridNormal(c.vertex));
    }

    OutputCapture capture;
    // A corner outside the grid gives the zero vector, which is no direction, so callers can't use
    // it as a normal.
    EXPECT_TRUE(ridge.GetGridNormal(Point(4, 0)).IsEqual(Vector3()));
    EXPECT_EQ(Strings{"IsHeightCoordValid(heightCoord)"}, capture.Asserts());
}

TEST_F(TerrainSurfaceTest, GridTangentsFollowTheEdgeWalkOfTheGrid)
{
    WriteItems(Properties("3, 2"), HeightGridBytes(kThreeByTwoRidge));
    TerrainSurface ridge;
    Load(ridge);
    struct Case
    {
        Point vertex;
        Vector3 tangent;
    };
    // The tangent points to a neighbouring corner: +x inside the grid, +z on the far x edge, -x at
    // the far corner and -z on the far z edge. From (2, 2) at height 2 to (2, 1) at height 1 the
    // step is (0, -1, -1).
    const Case cases[] = {
        {Point(0, 0), Vector3(1.0f, 0.0f, 0.0f)},  {Point(1, 1), TerrainDirection(1.0f, 1.0f, 0.0f)},
        {Point(3, 1), Vector3(0.0f, 0.0f, 1.0f)},  {Point(3, 2), TerrainDirection(-1.0f, 2.0f, 0.0f)},
        {Point(1, 2), Vector3(0.0f, 0.0f, -1.0f)}, {Point(2, 2), TerrainDirection(0.0f, -1.0f, -1.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.vertex.x << ", " << c.vertex.y);
        ExpectVectorNear(c.tangent, ridge.GetGridTangent(c.vertex));
    }

    OutputCapture capture;
    EXPECT_TRUE(ridge.GetGridTangent(Point(0, 3)).IsEqual(Vector3()));
    EXPECT_EQ(Strings{"IsHeightCoordValid(heightCoord)"}, capture.Asserts());
}

TEST_F(TerrainSurfaceTest, TileCornersRunFromTheNearLeftClockwise)
{
    WriteItems(Properties("2, 2"), HeightGridBytes(kTwoByTwo));
    TerrainSurface surface;
    Load(surface);
    // The four corners of this tile have different heights, so a wrong order shows in y as well as
    // in x and z. Corner 0 is on the +z side at the lower x.
    const Point tile(1, 0);
    EXPECT_TRUE(surface.GetGridPosition(tile, 0).IsEqual(Vector3(1.0f, 4.0f, 1.0f)));
    EXPECT_TRUE(surface.GetGridPosition(tile, 1).IsEqual(Vector3(2.0f, 5.0f, 1.0f)));
    EXPECT_TRUE(surface.GetGridPosition(tile, 2).IsEqual(Vector3(2.0f, 3.0f, 0.0f)));
    EXPECT_TRUE(surface.GetGridPosition(tile, 3).IsEqual(Vector3(1.0f, 2.0f, 0.0f)));
    OutputCapture capture;
    // An index past 3 asserts and then falls back to the tile's own coordinate, the same position
    // as corner 3.
    EXPECT_TRUE(surface.GetGridPosition(tile, 4).IsEqual(Vector3(1.0f, 2.0f, 0.0f)));
    EXPECT_EQ(Strings{"false"}, capture.Asserts());
}

TEST_F(TerrainSurfaceTest, BoundsAreRecomputedFromTheHeightsOfTheBlock)
{
    WriteItems(Properties("2, 2"), HeightGridBytes(kTwoByTwo));
    TerrainSurface surface;
    Load(surface);
    Circle sphere;
    Box box;
    // The block is given in tiles, so 2 x 2 tiles take in all 3 x 3 corners.
    surface.ComputeBounds(Point(0, 0), Size(2, 2), sphere, box);
    // Heights 1 to 10 about the middle (1, 5.5, 1); the farthest corners are (0, 1, 0) and (2, 10, 2).
    EXPECT_TRUE(sphere.position.IsEqual(Vector3(1.0f, 5.5f, 1.0f)));
    EXPECT_TRUE(box.basis.position.IsEqual(sphere.position));
    // From the middle to a farthest corner is 1 along x, 4.5 along y and 1 along z: 1 + 20.25 + 1
    // = 22.25.
    EXPECT_FLOAT_EQ(std::sqrt(22.25f), sphere.radius);
    EXPECT_TRUE(box.halfExtents.IsEqual(Vector3(1.0f, 4.5f, 1.0f)));
    const float highRadius = sphere.radius;

    // The same surface with the heights lowered, and bounds larger than the block handed in.
    WriteItems(Properties("2, 2"), HeightGridBytes({100, 200, 300, 300, 400, 500, 500, 600, 100}));
    Load(surface);
    // ComputeBounds must overwrite what it is handed. If it only grew the old sphere, the radius
    // would stay at 1000.
    sphere.radius = 1000.0f;
    surface.ComputeBounds(Point(1, 1), Size(1, 1), sphere, box);
    // The corners of tile (1, 1) are now 4, 5, 6 and 1, so the middle is at 3.5 and the half
    // height is 2.5.
    EXPECT_TRUE(sphere.position.IsEqual(Vector3(1.5f, 3.5f, 1.5f)));
    EXPECT_LT(sphere.radius, highRadius);
    EXPECT_FLOAT_EQ(std::sqrt(6.75f), sphere.radius);
    EXPECT_TRUE(box.halfExtents.IsEqual(Vector3(0.5f, 2.5f, 0.5f)));

    // A flat block has no height.
    WriteItems(Properties("2, 2"), HeightGridBytes(std::vector<uint16_t>(9, 300)));
    Load(surface);
    // This block is the far row alone, x from 0 to 2 and z from 1 to 2, which puts its middle at
    // (1, 3, 1.5).
    surface.ComputeBounds(Point(0, 1), Size(2, 1), sphere, box);
    EXPECT_TRUE(box.halfExtents.IsEqual(Vector3(1.0f, 0.0f, 0.5f)));
    EXPECT_TRUE(sphere.position.IsEqual(Vector3(1.0f, 3.0f, 1.5f)));
}

TEST(TerrainSurfaceRangeTest, TheSquareAroundAPointIsCutToTheGrid)
{
    const Size size(3, 2);
    struct Case
    {
        Vector3 point;
        float radius;
        bool hasTiles;
        Point first;
        Point last;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The first and last tiles are both part of the range. At (3, 2) with radius 0.5 the square
    // runs from 2.5 to 3.5 along x and from 1.5 to 2.5 along z, and it is cut to the single tile
    // (2, 1). Radius 1.0e30 is cut to 3, which still covers the whole map from (1, 1).
    const Case cases[] = {
        // The near corner.
        {Vector3(0.0f, 0.0f, 0.0f), 1.0f, true, Point(0, 0), Point(1, 1)},
        // The far corner.
        {Vector3(3.0f, 0.0f, 2.0f), 0.5f, true, Point(2, 1), Point(2, 1)},
        {Vector3(1.5f, 9.0f, 0.5f), 0.0f, true, Point(1, 0), Point(1, 0)},
        // A radius beyond the map reaches no farther than the map's larger side.
        {Vector3(1.0f, 0.0f, 1.0f), 1.0e30f, true, Point(0, 0), Point(2, 1)},
        // Squares that miss the grid.
        {Vector3(-5.0f, 0.0f, 1.0f), 1.0f, false, Point(), Point()},
        {Vector3(1.0e30f, 0.0f, 1.0f), 2.0f, false, Point(), Point()},
        {Vector3(1.0f, 0.0f, -1.0e30f), 2.0f, false, Point(), Point()},
        // Nothing from a point or radius that is no number, or a negative radius.
        {Vector3(nan, 0.0f, 1.0f), 1.0f, false, Point(), Point()},
        {Vector3(1.0f, 0.0f, infinity), 1.0f, false, Point(), Point()},
        {Vector3(1.0f, 0.0f, 1.0f), nan, false, Point(), Point()},
        {Vector3(1.0f, 0.0f, 1.0f), infinity, false, Point(), Point()},
        {Vector3(1.0f, 0.0f, 1.0f), -0.5f, false, Point(), Point()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.z << " radius " << c.radius);
        // Starts with a range that no case expects, so the check below can tell that a call
        // returning false left it alone.
        PointRange range(Point(7, 7), Size(1, 1));
        ASSERT_EQ(c.hasTiles, TerrainSurface::GetTileRangeAround(c.point, size, c.radius, range));
        if (!c.hasTiles)
        {
            EXPECT_EQ(Point(7, 7), range.anchor);
            continue;
        }
        EXPECT_EQ(c.first, range.anchor);
        EXPECT_EQ(c.last, range.Max());
    }
}

TEST_F(TerrainSurfaceTest, RaysMeetTheGroundOnTheFirstTileTheyCrossAtIt)
{
    WriteItems(Properties("2, 2"), HeightGridBytes(kTwoByTwo));
    TerrainSurface surface;
    Load(surface);
    struct Case
    {
        Ray ray;
        bool isHit;
        float distance;
        Point tile;
    };
    // Distances are in world units whatever the length of the direction: the first ray has length
    // 3 and falls from 20 to 1.75, and the result is 18.25, not a third of it. The sideways ray
    // starts outside the map at x = -1 and meets the ground at x = 1.5, so the part before the
    // grid counts too.
    const Case cases[] = {
        // Straight down onto each triangle of a tile: the height is 1.75 under (0.25, 0.25) and 7.75
        // under (1.75, 1.75).
        {Ray{Vector3(0.25f, 20.0f, 0.25f), Vector3(0.0f, -3.0f, 0.0f)}, true, 18.25f, Point(0, 0)},
        {Ray{Vector3(1.75f, 20.0f, 1.75f), Vector3(0.0f, -1.0f, 0.0f)}, true, 12.25f, Point(1, 1)},
        // From beside the map along x at height 3.5: the ground at z 0.5 rises to it at x 1.5.
        {Ray{Vector3(-1.0f, 3.5f, 0.5f), Vector3(1.0f, 0.0f, 0.0f)}, true, 2.5f, Point(1, 0)},
        // Above all terrain the ray leaves the grid.
        {Ray{Vector3(0.5f, 20.0f, 0.5f), Vector3(1.0f, 0.0f, 0.0f)}, false, 0.0f, Point()},
        {Ray{Vector3(0.5f, 20.0f, 1.5f), Vector3(-0.3f, 0.0f, -1.0f)}, false, 0.0f, Point()},
        // Pointing away from the ground.
        {Ray{Vector3(0.5f, 20.0f, 0.5f), Vector3(0.0f, 1.0f, 0.0f)}, false, 0.0f, Point()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.ray.origin.x << ", " << c.ray.origin.y << ", " << c.ray.origin.z);
        const TerrainRayHit hit = surface.RayCast(c.ray);
        ASSERT_EQ(c.isHit, hit.HasHit());
        if (c.isHit)
        {
            EXPECT_EQ(1, hit.Count());
            EXPECT_FLOAT_EQ(c.distance, hit.GetDistance());
            EXPECT_EQ(c.tile, hit.GetCoordinate());
        }
        else
        {
            // A miss has the largest float as its distance, so it compares as farther than a real
            // hit, and its tile is (-1, -1), which is on no map.
            EXPECT_EQ(0, hit.Count());
            EXPECT_EQ(3.4028235e38f, hit.GetDistance());
            EXPECT_EQ(Point(-1, -1), hit.GetCoordinate());
        }
    }
}

TEST_F(TerrainSurfaceTest, RaysThatAreNoNumbersOrGoNowhereMeetNothing)
{
    WriteItems(Properties("2, 2"), HeightGridBytes(kTwoByTwo));
    TerrainSurface surface;
    Load(surface);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // At 1.0e30 neighbouring float values are far more than one tile apart, so adding a tile's
    // width to the origin changes nothing. A walk that started there would never reach the grid.
    const Ray rays[] = {
        {Vector3(0.5f, 20.0f, 0.5f), Vector3(nan, -1.0f, 0.0f)},
        {Vector3(0.5f, 20.0f, 0.5f), Vector3(0.0f, -infinity, 0.0f)},
        {Vector3(0.5f, 20.0f, 0.5f), Vector3(0.0f, 0.0f, 0.0f)},
        {Vector3(nan, 20.0f, 0.5f), Vector3(0.0f, -1.0f, 0.0f)},
        {Vector3(0.5f, -infinity, 0.5f), Vector3(0.0f, 1.0f, 0.0f)},
        // Far off: the walk starts at the nearest tile and the ray passes far from it.
        {Vector3(1.0e30f, 20.0f, 0.5f), Vector3(0.0f, -1.0f, 0.0f)},
        {Vector3(1.0e30f, 20.0f, 0.5f), Vector3(-1.0f, 0.0f, 0.0f)},
        {Vector3(1.0e30f, 20.0f, 1.0e30f), Vector3(-1.0f, 0.0f, -1.0f)},
    };
    OutputCapture capture;
    for (const Ray& ray : rays)
    {
        SCOPED_TRACE(testing::Message() << ray.origin.x << ", " << ray.origin.y << " along " << ray.direction.x << ", "
                                        << ray.direction.y << ", " << ray.direction.z);
        const TerrainRayHit hit = surface.RayCast(ray);
        EXPECT_FALSE(hit.HasHit());
        EXPECT_EQ(Point(-1, -1), hit.GetCoordinate());
    }
    // None of these rays may make the walk ask for a corner outside the grid, which would assert.
    EXPECT_TRUE(capture.IsClean());
    // A surface without tiles has nothing to hit.
    TerrainSurface empty;
    EXPECT_FALSE(empty.RayCast(Ray{Vector3(0.5f, 1.0f, 0.5f), Vector3(0.0f, -1.0f, 0.0f)}).HasHit());
}

TEST_F(TerrainSurfaceTest, EveryShaderIsToldTheExtentOfTheMap)
{
    WriteItems(Properties("3, 2"), HeightGridBytes(kThreeByTwoRidge));
    TerrainSurface surface;
    Load(surface);
    // Without a shader system there is nobody to tell.
    surface.ApplyShaderParams();

    // Constructing the recorder is enough to make it the shader system that the next call reaches.
    RecordingShaderSystem shaders;
    surface.ApplyShaderParams();
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        RecordingShader& shader = shaders.Get(static_cast<ShaderId>(i));
        SCOPED_TRACE(ToString(static_cast<ShaderId>(i)));
        // The extent is the tile counts, one world unit to a tile. Width 3 and depth 2 differ, so
        // swapped parameters would be noticed.
        EXPECT_EQ(3.0f, shader.floats[ShaderParam::WorldRangeOfPositionX]);
        EXPECT_EQ(2.0f, shader.floats[ShaderParam::WorldRangeOfPositionZ]);
    }
}

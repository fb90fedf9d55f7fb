/*
 * Pins how a terrain map is cut into patches and how the vertices and indices of a patch are
 * written. A layout is set up with the map's tile counts first; patch counts, coordinates, sizes
 * and tile ranges then follow from those counts. The index writer and several conversions are
 * static and need no layout. The vertex tests also load a terrain surface and compare each vertex
 * with its grid point. Buffers that are too small are refused and reported.
 */
#include "Core/Render/Terrain/TerrainPatchLayout.h"

#include "Support/LoadedTerrainSurface.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
// Goes from index to coordinate to size, so the result also shows that patches are numbered row by
// row.
std::vector<Size> TileSizesOf(const TerrainPatchLayout& layout)
{
    std::vector<Size> sizes;
    for (int32_t i = 0; i < layout.GetPatchCount(); ++i)
        sizes.push_back(layout.GetPatchTileSize(layout.GetPatchCoord(i)));
    return sizes;
}

// Copies the layout's own list, in its order, into a vector that can be compared with the expected
// one.
std::vector<Size> DistinctTileSizesOf(const TerrainPatchLayout& layout)
{
    const TerrainPatchLayout::TileSizes& sizes = layout.GetTileSizes();
    return std::vector<Size>(sizes.Begin(), sizes.End());
}
}

TEST(TerrainPatchLayoutTest, CutsTheMapIntoSixteenTilePatchesNarrowerAlongTheRightAndFarEdges)
{
    struct Case
    {
        Size tileCounts;
        Size patchCounts;
        std::vector<Size> patchTileSizes;
        // Each size once, in the order in which the patches first show it.
        std::vector<Size> distinctSizes;
    };
    // For 40 x 20 tiles, 40 = 16 + 16 + 8 gives three columns and 20 = 16 + 4 gives two rows, so
    // the corner patch has 8 x 4 tiles. A map with one side of 0 has no patches at all, in either
    // direction.
    const Case cases[] = {
        {Size(40, 20),
         Size(3, 2),
         {Size(16, 16), Size(16, 16), Size(8, 16), Size(16, 4), Size(16, 4), Size(8, 4)},
         {Size(16, 16), Size(8, 16), Size(16, 4), Size(8, 4)}},
        // A side that is a multiple of 16 ends in full patches.
        {Size(32, 32), Size(2, 2), {Size(16, 16), Size(16, 16), Size(16, 16), Size(16, 16)}, {Size(16, 16)}},
        {Size(2, 2), Size(1, 1), {Size(2, 2)}, {Size(2, 2)}},
        {Size(0, 8), Size(0, 0), {}, {}},
    };
    for (const Case& c : cases)
    {
        TerrainPatchLayout layout;
        layout.Setup(c.tileCounts);
        SCOPED_TRACE(testing::Message() << c.tileCounts.width << " x " << c.tileCounts.height);
        EXPECT_EQ(layout.GetPatchCounts(), c.patchCounts);
        EXPECT_EQ(TileSizesOf(layout), c.patchTileSizes);
        EXPECT_EQ(DistinctTileSizesOf(layout), c.distinctSizes);
    }
}

TEST(TerrainPatchLayoutTest, FindsThePatchOfATileAndTheSizeEntries)
{
    TerrainPatchLayout layout;
    layout.Setup(Size(40, 20));
    EXPECT_EQ(TerrainPatchLayout::GetPatchCoordOfTile(Point(39, 17)), Point(2, 1));
    EXPECT_EQ(TerrainPatchLayout::GetPatchCoordOfTile(Point(15, 16)), Point(0, 1));
    // Rounds down, not towards zero: -1 lies in patch -1 and -17 in patch -2. Plain integer
    // division would give 0 and -1, and tiles left of the map would seem to be in its first patch.
    EXPECT_EQ(TerrainPatchLayout::GetPatchCoordOfTile(Point(-1, -17)), Point(-1, -2));
    // Three patches to a row: 2 + 1 x 3 = 5, and back again index 4 is column 1 of row 1.
    EXPECT_EQ(layout.GetPatchIndex(Point(2, 1)), 5);
    EXPECT_EQ(layout.GetPatchCoord(4), Point(1, 1));
    EXPECT_EQ(TerrainPatchLayout::GetPatchTileOrigin(Point(2, 1)), Point(32, 16));
    EXPECT_TRUE(layout.IsPatchCoordValid(Point(2, 1)));
    EXPECT_FALSE(layout.IsPatchCoordValid(Point(3, 0)));
    EXPECT_FALSE(layout.IsPatchCoordValid(Point(0, -1)));
    EXPECT_EQ(layout.FindTileSize(Size(8, 4)), 3);
    // Width and height are not interchangeable; a size that no patch has gives -1.
    EXPECT_EQ(layout.FindTileSize(Size(4, 8)), -1);
    // One vertex more than tiles along each side, 17 x 17; triangles are two to a tile, 8 x 4 x 2
    // = 64.
    EXPECT_EQ(TerrainPatchLayout::GetVertexCount(Size(16, 16)), 289);
    EXPECT_EQ(TerrainPatchLayout::GetTriangleCount(Size(8, 4)), 64);
}

TEST(TerrainPatchLayoutTest, IndexesTwoTrianglesPerCellAtTheCellsPlace)
{
    // The filler is no valid vertex here, so an index left unwritten would show in the comparison.
    std::vector<uint16_t> indices(12, 0xFFFF);
    ASSERT_TRUE(TerrainPatchLayout::WriteIndices(Size(2, 1), indices.data(), 12));
    // Vertex (a, b) is a + b x 3.
    EXPECT_EQ(indices, (std::vector<uint16_t>{3, 4, 1, 3, 1, 0, 4, 5, 2, 4, 2, 1}));

    // Cell (1, 2) of a 3 x 4 patch begins at (2 x 3 + 1) x 6.
    std::vector<uint16_t> larger(3 * 4 * 6);
    // Rows have 3 + 1 = 4 vertices, so the cell's corners are 1 + 2 x 4 = 9 and 10, and 13 and 14
    // in the next row.
    ASSERT_TRUE(TerrainPatchLayout::WriteIndices(Size(3, 4), larger.data(), int32_t(larger.size())));
    EXPECT_EQ(std::vector<uint16_t>(larger.begin() + 42, larger.begin() + 48),
              (std::vector<uint16_t>{13, 14, 10, 13, 10, 9}));

    OutputCapture capture;
    // One index short of the 12 needed: the call is refused before anything is written, so the
    // buffer keeps its sevens.
    std::vector<uint16_t> tooFew(11, 7);
    EXPECT_FALSE(TerrainPatchLayout::WriteIndices(Size(2, 1), tooFew.data(), 11));
    EXPECT_EQ(tooFew, std::vector<uint16_t>(11, 7));
    EXPECT_FALSE(capture.Asserts().empty());
}

TEST(TerrainPatchLayoutTest, WritesAVertexPerGridPointWithTheMapsAndThePatchsTextureCoordinates)
{
    LoadedTerrainSurface terrain;
    // Corners row by row from z = 0: 1 2 3 / 3 4 5 / 5 6 10.
    terrain.Load(Size(2, 2), {100, 200, 300, 300, 400, 500, 500, 600, 1000});
    TerrainPatchLayout layout;
    layout.Setup(terrain.surface.GetTileCounts());
    std::vector<TerrainPatchLayout::Vertex> vertices(9);
    ASSERT_TRUE(layout.WriteVertices(terrain.surface, Point(0, 0), vertices.data(), 9));
    for (int32_t z = 0; z <= 2; ++z)
    {
        for (int32_t x = 0; x <= 2; ++x)
        {
            SCOPED_TRACE(testing::Message() << "grid point " << x << ", " << z);
            const TerrainPatchLayout::Vertex& vertex = vertices[size_t(x + z * 3)];
            const Vector3 normal = terrain.surface.GetGridNormal(Point(x, z));
            const Vector3 tangent = terrain.surface.GetGridTangent(Point(x, z));
            EXPECT_EQ(vertex.position[0], float(x));
            EXPECT_FLOAT_EQ(vertex.position[1], terrain.surface.GetGridHeight(Point(x, z)));
            EXPECT_EQ(vertex.position[2], float(z));
            EXPECT_EQ(vertex.normal[0], normal.x);
            EXPECT_EQ(vertex.normal[1], normal.y);
            EXPECT_EQ(vertex.normal[2], normal.z);
            EXPECT_EQ(vertex.tangent[0], tangent.x);
            EXPECT_EQ(vertex.tangent[2], tangent.z);
            EXPECT_EQ(vertex.tangent[3], 1.0f);
            EXPECT_FLOAT_EQ(vertex.mapTexCoord[0], float(x) / 2.0f);
            // The map's v runs against z: z = 0 gives 1, z = 2 gives 0.
            EXPECT_FLOAT_EQ(vertex.mapTexCoord[1], 1.0f - float(z) / 2.0f);
            // Divided by the full patch side of 16, not by this patch's 2 tiles, so x = 2 gives
            // 0.125 and a texture keeps its scale on narrower edge patches.
            EXPECT_FLOAT_EQ(vertex.patchTexCoord[0], float(x) / 16.0f);
            EXPECT_FLOAT_EQ(vertex.patchTexCoord[1], float(z) / 16.0f);
        }
    }
    EXPECT_FLOAT_EQ(vertices[8].position[1], 10.0f);

    OutputCapture capture;
    EXPECT_FALSE(layout.WriteVertices(terrain.surface, Point(0, 0), vertices.data(), 8));
    EXPECT_FALSE(capture.Asserts().empty());
}

TEST(TerrainPatchLayoutTest, TheFarEdgePatchesOfAFullMapCountTheirPatchCoordinatesFromTheirOwnOrigin)
{
    LoadedTerrainSurface terrain;
    terrain.Load(Size(32, 32), 250);
    TerrainPatchLayout layout;
    layout.Setup(terrain.surface.GetTileCounts());
    ASSERT_EQ(layout.GetPatchCount(), 4);
    std::vector<TerrainPatchLayout::Vertex> vertices(289);
    // Patch (1, 1) begins at tile (16, 16) and needs 17 x 17 = 289 vertices, its shared border
    // included.
    ASSERT_TRUE(layout.WriteVertices(terrain.surface, Point(1, 1), vertices.data(), 289));
    const TerrainPatchLayout::Vertex& last = vertices.back();
    EXPECT_EQ(last.position[0], 32.0f);
    EXPECT_EQ(last.position[2], 32.0f);
    EXPECT_FLOAT_EQ(last.position[1], 2.5f);
    EXPECT_EQ(last.mapTexCoord[0], 1.0f);
    EXPECT_EQ(last.mapTexCoord[1], 0.0f);
    // (32 - 16) / 16 = 1: the far border ends this patch's texture and does not wrap round to 0.
    EXPECT_EQ(last.patchTexCoord[0], 1.0f);
    EXPECT_EQ(last.patchTexCoord[1], 1.0f);
    EXPECT_EQ(vertices.front().position[0], 16.0f);
    EXPECT_EQ(vertices.front().patchTexCoord[0], 0.0f);
}

TEST(TerrainPatchLayoutTest, ATileRangeGivesOnlyThePatchesInsideTheGrid)
{
    TerrainPatchLayout layout;
    layout.Setup(Size(40, 20));
    struct Case
    {
        Point firstTile;
        Point lastTile;
        bool isInside;
        Point firstPatch;
        // Both ends of a range are inclusive, for patches as for tiles.
        Point lastPatch;
    };
    // The grid has patches (0, 0) to (2, 1). Tiles 30 to 100 across reach patches 1 to 6, cut back
    // to 1 to 2. Tile -1 is in patch -1 and tile 48 in patch 3, so the last two ranges miss the
    // grid wholly and must not be pulled onto its edge.
    const Case cases[] = {
        {Point(-20, -20), Point(20, 5), true, Point(0, 0), Point(1, 0)},
        {Point(30, 10), Point(100, 100), true, Point(1, 0), Point(2, 1)},
        {Point(17, 17), Point(17, 17), true, Point(1, 1), Point(1, 1)},
        {Point(-40, 0), Point(-1, 19), false, Point(), Point()},
        {Point(48, 0), Point(60, 5), false, Point(), Point()},
    };
    for (const Case& c : cases)
    {
        Point first(-9, -9);
        Point last(-9, -9);
        SCOPED_TRACE(testing::Message() << c.firstTile.x << ", " << c.firstTile.y);
        EXPECT_EQ(layout.GetPatchRange(c.firstTile, c.lastTile, first, last), c.isInside);
        // Without a patch inside, only the return value is checked, not the two points.
        if (!c.isInside)
            continue;
        EXPECT_EQ(first, c.firstPatch);
        EXPECT_EQ(last, c.lastPatch);
    }
}

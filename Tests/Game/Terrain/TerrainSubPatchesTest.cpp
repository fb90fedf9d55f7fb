/*
 * Checks how the terrain is cut into sub-patches, four to a patch, and how decals are filed into
 * them. The fixture loads a small height map, lays out its patches with a renderer and sets up the
 * sub-patches from that layout, in this order. The tests then go from tile to sub-patch index,
 * compare bounding boxes with the heights below them, and follow decal pointers into the two lists
 * of a sub-patch.
 */
#include "Game/Terrain/TerrainSubPatches.h"

#include "Core/Type/ListNodeFactory.h"
#include "Game/Terrain/TerrainDecalInstance.h"
#include "Support/LayoutTerrainRenderer.h"
#include "Support/LoadedTerrainSurface.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
// A map of one full patch and a 5-wide edge patch along x (21 x 16 tiles), flat at 1.0 but for a
// hill at the corner (20, 16), in the edge patch's last column.
class TerrainSubPatchesTest : public testing::Test
{
protected:
    TerrainSubPatchesTest()
    {
        // Corners outnumber tiles by one along both axes, so 21 x 16 tiles take 22 x 17 heights. A
        // raw 100 is a height of 1.0, and the raised last value of 900 is 9.0.
        std::vector<uint16_t> heights(static_cast<size_t>(22 * 17), 100);
        heights.back() = 900;
        loaded.Load(Size(21, 16), heights);
        renderer = std::make_unique<LayoutTerrainRenderer>(loaded.surface);
        // Takes the patch layout from the renderer, which in turn is built on the loaded surface,
        // so neither step can move up.
        subPatches.Setup(*renderer);
    }
    ~TerrainSubPatchesTest() override { subPatches.Teardown(); }

    static TerrainDecalInstance DecalAt(float x, float z, float size)
    {
        // Equal width and height make the covering radius half the diagonal: size 2 gives sqrt(2),
        // and size 0 gives a bare point.
        TerrainDecalInstance decal;
        decal.position = Vector2(x, z);
        decal.width = size;
        decal.height = size;
        return decal;
    }

    // The sub-patches whose terrain decal list holds the placement.
    std::vector<int32_t> SubPatchesHolding(const TerrainDecalInstance* decal) const
    {
        // An index is added for every match, so a decal filed twice in one list would show up as a
        // repeated index. Decals on props are in another list and don't appear here.
        std::vector<int32_t> holding;
        for (int32_t i = 0; i < subPatches.GetSubPatchCount(); ++i)
        {
            const List<TerrainDecalInstance*>& list = subPatches.GetSubPatch(i).terrainDecals;
            for (const TerrainDecalInstance* held : list)
            {
                if (held == decal)
                    holding.push_back(i);
            }
        }
        return holding;
    }

    // The sub-patches take the surface and the node factory when they are constructed, so both are
    // declared before them and outlive them.
    LoadedTerrainSurface loaded;
    ListNodeFactory decalNodes{"TestSubPatchDecalNodes", List<TerrainDecalInstance*>::kNodeSize, 64};
    TerrainSubPatches subPatches{loaded.surface, &decalNodes, nullptr};
    std::unique_ptr<LayoutTerrainRenderer> renderer;
};
}

TEST_F(TerrainSubPatchesTest, SplitsAFullPatchIntoFourQuartersInIndexOrder)
{
    ASSERT_EQ(subPatches.GetSubPatchCount(), 2 * 4);
    // Sub-patch (subX, subY) of patch 0 is index subX x 2 + subY.
    const struct
    {
        // Tile (3, 12) is in the first half along x and the second along z, so its index is 0 x 2
        // + 1 = 1. Tile (8, 0) is the first of the second half along x and gives 1 x 2 + 0 = 2.
        Point tile;
        int32_t index;
        Vector3 centre;
    } cases[] = {{Point(0, 0), 0, Vector3(4, 1, 4)},
                 {Point(3, 12), 1, Vector3(4, 1, 12)},
                 {Point(8, 0), 2, Vector3(12, 1, 4)},
                 {Point(15, 15), 3, Vector3(12, 1, 12)}};
    const TerrainSubPatches::PatchSubPatches quarters = subPatches.GetSubPatchesOfPatch(0);
    ASSERT_EQ(quarters.Count(), 4);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(subPatches.GetSubPatchIndexOfTile(c.tile), c.index);
        const TerrainSubPatch& subPatch = *quarters[c.index];
        // Compares addresses: the view of a patch must lead to the stored sub-patches and not to
        // copies.
        EXPECT_EQ(&subPatch, &subPatches.GetSubPatch(c.index));
        EXPECT_FLOAT_EQ(subPatch.boundingBox.basis.position.x, c.centre.x);
        EXPECT_FLOAT_EQ(subPatch.boundingBox.basis.position.y, c.centre.y);
        EXPECT_FLOAT_EQ(subPatch.boundingBox.basis.position.z, c.centre.z);
        // 8 x 8 tiles: the corners lie 4 away along x and z.
        EXPECT_FLOAT_EQ(subPatch.boundingBox.halfExtents.x, 4.0f);
        EXPECT_FLOAT_EQ(subPatch.boundingBox.halfExtents.z, 4.0f);
    }
    // Patches before this one take 4 indices each: 5 x 4 + 1 x 2 + 0 = 22.
    EXPECT_EQ(TerrainSubPatches::GetSubPatchIndex(1, 0, 5), 22);
}

TEST_F(TerrainSubPatchesTest, TheSecondHalfOfAnOddEdgePatchHoldsItsLastColumnInItsBounds)
{
    // The edge patch (index 1) starts at x = 16 and is 5 tiles wide: 2 tiles, then 3.
    const struct
    {
        int32_t tileX;
        int32_t subX;
    } cases[] = {{16, 0}, {17, 0}, {18, 1}, {20, 1}};
    // Row 15 is in the second half along z, so the expected indices are 4 + 0 + 1 = 5 for x 16 and
    // 17, and 4 + 2 + 1 = 7 for x 18 and 20.
    for (const auto& c : cases)
        EXPECT_EQ(subPatches.GetSubPatchIndexOfTile(Point(c.tileX, 15)),
                  TerrainSubPatches::GetSubPatchIndex(c.subX, 1, 1))
            << c.tileX;
    const TerrainSubPatch& first = subPatches.GetSubPatch(TerrainSubPatches::GetSubPatchIndex(0, 1, 1));
    const TerrainSubPatch& second = subPatches.GetSubPatch(TerrainSubPatches::GetSubPatchIndex(1, 1, 1));
    // The two boxes must meet at x = 18 with no gap, and the second must reach 21, the far side of
    // the last column.
    EXPECT_FLOAT_EQ(first.boundingBox.basis.position.x - first.boundingBox.halfExtents.x, 16.0f);
    EXPECT_FLOAT_EQ(first.boundingBox.basis.position.x + first.boundingBox.halfExtents.x, 18.0f);
    EXPECT_FLOAT_EQ(second.boundingBox.basis.position.x - second.boundingBox.halfExtents.x, 18.0f);
    EXPECT_FLOAT_EQ(second.boundingBox.basis.position.x + second.boundingBox.halfExtents.x, 21.0f);
    // The hill at the far corner is inside the bounds of the sub-patch that holds its tile.
    EXPECT_FLOAT_EQ(second.boundingBox.basis.position.y + second.boundingBox.halfExtents.y, 9.0f);
    EXPECT_FLOAT_EQ(first.boundingBox.basis.position.y + first.boundingBox.halfExtents.y, 1.0f);
}

TEST_F(TerrainSubPatchesTest, FilesAPlacementOncePerListIntoEverySubPatchItCovers)
{
    // Radius 0 files into its own tile's sub-patch; radius sqrt(2) x 1 around (8, 8) reaches all four.
    TerrainDecalInstance point = DecalAt(2.5f, 12.5f, 0.0f);
    TerrainDecalInstance middle = DecalAt(8.0f, 8.0f, 2.0f);
    TerrainDecalInstance onProps = DecalAt(19.5f, 1.5f, 0.0f);
    // The second pass files the same decals again, and the counts below must not grow.
    for (int32_t pass = 0; pass < 2; ++pass)
    {
        subPatches.AddDecal(&point, false);
        subPatches.AddDecal(&middle, false);
        subPatches.AddDecal(&onProps, true);
    }
    EXPECT_EQ(SubPatchesHolding(&point), std::vector<int32_t>{1});
    EXPECT_EQ(SubPatchesHolding(&middle), (std::vector<int32_t>{0, 1, 2, 3}));
    // Tile (19, 1) is in the second half of patch 1 along x and the first along z: 4 + 2 + 0 = 6.
    const int32_t onPropsIndex = TerrainSubPatches::GetSubPatchIndex(1, 0, 1);
    EXPECT_TRUE(SubPatchesHolding(&onProps).empty());
    EXPECT_EQ(subPatches.GetSubPatch(onPropsIndex).propSurfaceDecals.Count(), 1);
    // Sub-patch 1 holds both the point and the middle decal.
    EXPECT_EQ(subPatches.GetSubPatch(1).terrainDecals.Count(), 2);

    // The lists hold pointers to locals of this test, so none may be left behind when the test
    // ends.
    subPatches.ClearDecals();
    for (int32_t i = 0; i < subPatches.GetSubPatchCount(); ++i)
    {
        EXPECT_EQ(subPatches.GetSubPatch(i).terrainDecals.Count(), 0);
        EXPECT_EQ(subPatches.GetSubPatch(i).propSurfaceDecals.Count(), 0);
    }
}

TEST_F(TerrainSubPatchesTest, AnOutsideTileHasNoSubPatchAndAPlacementOffTheMapFilesNowhere)
{
    OutputCapture capture;
    // With 21 tiles along x the last valid column is 20. An outside tile is reported by an assert
    // as well as by the -1.
    EXPECT_EQ(subPatches.GetSubPatchIndexOfTile(Point(21, 0)), -1);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"terrainSurface->IsTileCoordValid(tileCoord)"});
    capture.Clear();
    TerrainDecalInstance faraway = DecalAt(-40.0f, 5.0f, 2.0f);
    subPatches.AddDecal(&faraway, false);
    EXPECT_TRUE(SubPatchesHolding(&faraway).empty());
    // Filing a decal off the map is an ordinary case: it must not trip the assert that a direct
    // tile lookup raises above.
    EXPECT_TRUE(capture.IsClean());
}

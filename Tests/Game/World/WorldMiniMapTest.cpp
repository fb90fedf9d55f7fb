/*
 * Checks the mini map's conversions between screen pixels and world positions, and the life of its
 * terrain texture. The fixture writes a small "Fen" package; a test that needs tiles loads the
 * world "Fen_Open" from it, and one that skips the load works on a map without tiles. The
 * conversions take the world as an argument, while the texture is held by a WorldMiniMap object.
 * OutputCapture tells a quiet answer from one that raised an assert.
 */
#include "Game/World/WorldMiniMap.h"

#include "Core/Render/Texture/Texture.h"
#include "Game/World/World.h"
#include "Game/World/WorldPackage.h"
#include "Support/FakeTextureSystem.h"
#include "Support/FakeWorldClient.h"
#include "Support/FenWorldPackage.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class WorldMiniMapTest : public testing::Test
{
protected:
    WorldMiniMapTest()
        : systems(false)
    {
        // The package files go into the data folder first, so that Load() can find them.
        WriteFenWorldPackage(systems.Data());
        systems.Load();
    }

    ~WorldMiniMapTest() override
    {
        // Some tests tear the world down themselves and some load none, so Teardown() runs here
        // just for a world that is still loaded.
        if (world.IsWorldLoaded())
            world.Teardown();
    }

    // Declared before the world and therefore destroyed after it.
    ScopedWorldSystems systems;
    World world{"Client"};
    // 100 x 200 pixels on screen for the 2 x 2 tiles.
    const Rect area{10, 20, 110, 220};
};

void WorldMiniMapExpectPosition(const Vector3& actual, const Vector3& expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}
} // namespace

// Traced for (60, 119): 50 of 100 pixels from the left is column 1, and 99 of 200 from the top is
// still the upper half, z row 1, so x and z are both 1.5.
TEST_F(WorldMiniMapTest, APointMapsToTheCentreOfItsTileWithTheTopOnTheFarSide)
{
    world.LoadWorld("Fen_Open");
    struct Case
    {
        Point cursor;
        Vector3 expected;
    };
    // Tile centres: the mean of the tile's four corner heights.
    const Case cases[] = {
        {Point(10, 20), Vector3(0.5f, 4.5f, 1.5f)},   // top-left pixel: tile (0, 1)
        {Point(109, 219), Vector3(1.5f, 3.5f, 0.5f)}, // bottom-right pixel: tile (1, 0)
        {Point(10, 219), Vector3(0.5f, 2.5f, 0.5f)},  // bottom-left: tile (0, 0)
        {Point(60, 119), Vector3(1.5f, 6.25f, 1.5f)}, // the last pixel row of the top half: tile (1, 1)
        {Point(59, 120), Vector3(0.5f, 2.5f, 0.5f)},  // the first of the bottom half: tile (0, 0)
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.cursor.x << ", " << c.cursor.y);
        WorldMiniMapExpectPosition(WorldMiniMap::CursorToWorldPosition(c.cursor, area, world), c.expected);
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(WorldMiniMapTest, APointOutsideTheAreaOrTheTilesGivesTheOrigin)
{
    world.LoadWorld("Fen_Open");
    OutputCapture capture;
    // Each point misses the area on one side. The right and bottom edges are exclusive: 110 and
    // 220 are outside, while 109 and 219 still hit a tile.
    for (const Point& outside : {Point(110, 219), Point(9, 20), Point(50, 220), Point(50, 19)})
        WorldMiniMapExpectPosition(WorldMiniMap::CursorToWorldPosition(outside, area, world),
                                   Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(capture.Asserts(), Strings(4, "area.IsPointWithin(cursorPos)"));
    capture.Clear();
    // A rectangle without width or height does not contain even its own corner.
    WorldMiniMapExpectPosition(WorldMiniMap::CursorToWorldPosition(Point(10, 20), Rect(10, 20, 10, 20), world),
                               Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(capture.Asserts(), Strings{"area.IsPointWithin(cursorPos)"});

    // With the tiles gone the cursor still lies within the area, so this time the tile check is
    // the one that reports.
    world.Teardown();
    capture.Clear();
    WorldMiniMapExpectPosition(WorldMiniMap::CursorToWorldPosition(Point(10, 20), area, world),
                               Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(capture.Asserts(), Strings{"worldClient->world.terrainSurface.IsTileCoordValid(tileCoord)"});
}

// The pixel counts from the map's own corner, and the height plays no part. The off-map case shows
// that tiles round down: x -0.5 is tile -1, and trunc(99 x -1 / 2) = -49; z 2.0 is tile 2, and 199
// - 199 x 2 / 2 = 0.
TEST_F(WorldMiniMapTest, AGroundPositionGivesThePixelOfItsTileWithTheFarSideOnTop)
{
    world.LoadWorld("Fen_Open");
    struct Case
    {
        Vector3 position;
        Point expected;
    };
    // 100 x 200 pixels for the 2 x 2 tiles.
    const Case cases[] = {
        {Vector3(0.0f, 0.0f, 0.0f), Point(0, 199)},
        // The last tile: (trunc(99 x 1 / 2), 199 - trunc(199 x 1 / 2)).
        {Vector3(1.5f, 7.0f, 1.5f), Point(49, 100)},
        {Vector3(1.99f, 0.0f, 0.2f), Point(49, 199)},
        // Off the map, not clamped.
        {Vector3(-0.5f, 0.0f, 2.0f), Point(-49, 0)},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.z);
        EXPECT_EQ(WorldMiniMap::WorldToMiniMapPixel(c.position, Size(100, 200), world), c.expected);
    }
    EXPECT_TRUE(capture.IsClean());
}

// No world is loaded here, so the tile counts are zero and the answer must come without dividing
// by them.
TEST_F(WorldMiniMapTest, AMapWithoutTilesPutsEveryPositionOnTheFirstPixel)
{
    for (const Vector3& position : {Vector3(0.0f, 0.0f, 0.0f), Vector3(3.5f, 1.0f, 7.25f)})
        EXPECT_EQ(WorldMiniMap::WorldToMiniMapPixel(position, Size(100, 200), world), Point(0, 199));
}

TEST_F(WorldMiniMapTest, AClientWorldThatDrawsLoadsThePackageImageAndReleasesItAtTeardown)
{
    systems.Data().Write("World/Fen/worldMiniMap.worldMiniMap", std::string("image bytes"));
    FakeTextureSystem textures;
    FakeWorldClient client;
    world.SetWorldClient(&client, nullptr);
    world.LoadWorld("Fen_Open");
    Texture* texture = world.GetMiniMap().GetTerrainTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Type(), TextureType::Stream);
    EXPECT_STREQ(texture->GetName(), "worldMiniMap.worldMiniMap");
    EXPECT_EQ(texture->RefCount(), 1);
    // Torn down here rather than in the fixture's destructor, because textures and client are
    // locals and would be gone by then.
    world.Teardown();
    EXPECT_EQ(world.GetMiniMap().GetTerrainTexture(), nullptr);
    // The pointer is read after the release, which relies on the texture object outliving its last
    // reference.
    EXPECT_EQ(texture->RefCount(), 0);
}

TEST_F(WorldMiniMapTest, WithoutATextureSystemOrAnImageThereIsNoTexture)
{
    OutputCapture capture;
    WorldMiniMap miniMap;
    const WorldPackage package("Fen");
    // The package has no image: nothing, and nothing reported.
    FakeTextureSystem textures;
    miniMap.LoadTerrainTexture(package);
    EXPECT_EQ(miniMap.GetTerrainTexture(), nullptr);
    systems.Data().Write("World/Fen/worldMiniMap.worldMiniMap", std::string("image bytes"));
    miniMap.LoadTerrainTexture(package);
    EXPECT_NE(miniMap.GetTerrainTexture(), nullptr);
    miniMap.ReleaseTerrainTexture();
    EXPECT_TRUE(capture.IsClean());
}

// Runs without the fixture: no texture system is created here, and the load must still return and
// leave the texture null.
TEST(WorldMiniMapWithoutTexturesTest, AWorldThatDoesNotDrawMakesNoTexture)
{
    WorldMiniMap miniMap;
    miniMap.LoadTerrainTexture(WorldPackage("Highmoor"));
    EXPECT_EQ(miniMap.GetTerrainTexture(), nullptr);
}

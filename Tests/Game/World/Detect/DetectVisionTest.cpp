#include "Game/World/Detect/DetectVision.h"

#include "Support/DetectGridMap.h"

#include <gtest/gtest.h>

TEST(DetectVisionTest, AWallIsSeenButNothingBehindIt)
{
    DetectGridMap map;
    map.AddWall(12, 10, 12, 10);
    map.Build();
    EXPECT_TRUE(map.Sees(10, 10, 11, 10));
    EXPECT_TRUE(map.Sees(10, 10, 12, 10));
    EXPECT_FALSE(map.Sees(10, 10, 13, 10));
    EXPECT_FALSE(map.Sees(10, 10, 20, 10));
    // Beside the wall's shadow the view runs on to the range's rim, and no further.
    EXPECT_TRUE(map.Sees(10, 10, 10, 25));
    EXPECT_FALSE(map.Sees(10, 10, 10, 26));
    // The wall itself sees nothing.
    EXPECT_EQ(map.grid.GetVision(map.Index(12, 10)).Bitmap(WorldDayNightState::Night), nullptr);
    EXPECT_FALSE(map.Sees(12, 10, 12, 10));
}

TEST(DetectVisionTest, ThroughADiagonalGapExactlyOneTileBeyondIsSeen)
{
    DetectGridMap map;
    map.AddWall(12, 11, 12, 11);
    map.AddWall(11, 12, 11, 12);
    map.Build();
    EXPECT_TRUE(map.Sees(10, 10, 11, 11));
    EXPECT_TRUE(map.Sees(10, 10, 12, 12));
    EXPECT_FALSE(map.Sees(10, 10, 13, 13));
    EXPECT_FALSE(map.Sees(10, 10, 14, 14));
}

TEST(DetectVisionTest, AViewerInGrassSeesItsOwnPatchButNotIntoAnother)
{
    DetectGridMap map;
    // Patches 0 to 7, of which 2 and 7 touch.
    for (int32_t patch = 0; patch < 8; ++patch)
    {
        const int32_t x = patch == 7 ? 14 : 2 * patch;
        const int32_t z = patch == 7 ? 8 : 2;
        map.Add(WorldPolygonType::PermanentGrass,
                patch == 2 ? DetectGridMap::Tiles(8, 8, 13, 10) : DetectGridMap::Tiles(x, z, x + 2, z + 2));
    }
    map.Build();
    ASSERT_EQ(map.State(9, 9, WorldDayNightState::Day).grassIndex, 2);
    ASSERT_EQ(map.State(15, 9, WorldDayNightState::Day).grassIndex, 7);
    EXPECT_TRUE(map.Sees(9, 9, 13, 9));
    EXPECT_TRUE(map.Sees(9, 9, 12, 10));
    EXPECT_FALSE(map.Sees(9, 9, 14, 9));
    EXPECT_FALSE(map.Sees(9, 9, 15, 9));
    // From open ground the patch's edge tile is not seen, nor anything inside.
    EXPECT_FALSE(map.Sees(9, 12, 9, 10));
    EXPECT_FALSE(map.Sees(9, 12, 9, 9));
    EXPECT_TRUE(map.Sees(9, 12, 9, 11));
}

TEST(DetectVisionTest, OnlyATileThatSeesNightGrassKeepsADayView)
{
    DetectGridMap map;
    map.Add(WorldPolygonType::NightGrass, DetectGridMap::Tiles(20, 10, 22, 12));
    map.Build();
    const DetectVision& near = map.grid.GetVision(map.Index(15, 11));
    const DetectVision& far = map.grid.GetVision(map.Index(2, 28));
    EXPECT_TRUE(near.HasNightGrassInView());
    EXPECT_NE(near.Bitmap(WorldDayNightState::Day), nullptr);
    EXPECT_FALSE(far.HasNightGrassInView());
    EXPECT_EQ(far.Bitmap(WorldDayNightState::Day), nullptr);
    // By day the grass is open ground; by night it hides what is inside.
    EXPECT_TRUE(map.Sees(15, 11, 21, 11, WorldDayNightState::Day));
    EXPECT_FALSE(map.Sees(15, 11, 21, 11, WorldDayNightState::Night));
    // Without a day view, day looks through the night's.
    EXPECT_TRUE(map.Sees(2, 28, 3, 28, WorldDayNightState::Day));
    EXPECT_EQ(map.Sees(2, 28, 3, 28, WorldDayNightState::Day), map.Sees(2, 28, 3, 28, WorldDayNightState::Night));
}

/*
 * Checks the grid that records, tile by tile, what blocks sight, which ground lies there and how
 * many areas of each side cover it. Many tests fill a DetectGridMap with polygons, build its grid
 * and read tiles back; others drive a World, so that the overlay, the debug switches or a whole
 * match start take part. Where walls or grass matter, the layers are laid before areas are
 * counted, because they decide which tiles an area reaches. Expected values are worked out by
 * hand, by a plain walk over the tiles, or on a second grid brought to the same state by another
 * route.
 */
#include "Game/World/Detect/DetectGrid.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/World/Detect/DetectOverlay.h"
#include "Game/World/Detect/DetectRanges.h"
#include "Game/World/World.h"
#include "Support/ChecksumOf.h"
#include "Support/DetectGridMap.h"
#include "Support/FakeWorldClient.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TarnWorldPackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
constexpr WorldDayNightState kDay = WorldDayNightState::Day;
constexpr WorldDayNightState kNight = WorldDayNightState::Night;

WorldPolygonInstance Material(WorldGroundMaterialType type, int32_t priority, int32_t x0, int32_t z0, int32_t x1,
                              int32_t z1)
{
    // The corner tiles are inclusive: 2, 2, 4, 4 covers nine tiles, columns and rows 2 to 4.
    WorldPolygonInstance instance = DetectGridMap::Tiles(x0, z0, x1, z1);
    instance.groundMaterialType = type;
    instance.priorityIndex = priority;
    return instance;
}
} // namespace

TEST(DetectGridTest, TheBorderIsAHardBlockerWithoutGroundWhateverCoversIt)
{
    DetectGridMap map(16, 8);
    // The stone reaches past every edge of the 16 by 8 map, so a border tile without ground owes
    // that to the border rule and not to a lack of cover.
    map.Add(WorldPolygonType::GroundMaterial, Material(WorldGroundMaterialType::Stone, 0, -4, -4, 20, 20));
    map.Build();
    for (const std::pair<int32_t, int32_t>& tile : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {15, 3}, {7, 7}})
    {
        for (WorldDayNightState state : {kDay, kNight})
        {
            EXPECT_EQ(map.State(tile.first, tile.second, state), BlockingState::HardBlocker());
            EXPECT_EQ(map.grid.GetGroundMaterial(map.Index(tile.first, tile.second), state),
                      WorldGroundMaterialType::Invalid);
        }
    }
    EXPECT_EQ(map.grid.GetGroundMaterial(map.Index(1, 1), kDay), WorldGroundMaterialType::Stone);
    EXPECT_EQ(map.State(1, 1, kDay), BlockingState::Open());
    // Coordinates are floored, not truncated: -0.5 would truncate to column 0 but has to count as
    // off the map. Column 16 is the first past the right edge. The height of 9 in the last case
    // plays no part.
    EXPECT_EQ(map.grid.GetTileIndex(Vector3(-0.5f, 0.0f, 1.0f)), -1);
    EXPECT_EQ(map.grid.GetTileIndex(Vector3(16.0f, 0.0f, 1.0f)), -1);
    EXPECT_EQ(map.grid.GetTileIndex(Vector3(3.5f, 9.0f, 2.9f)), map.Index(3, 2));
}

TEST(DetectGridTest, GrassGrowsAroundWallsAndNightGrassOnlyHidesAtNight)
{
    DetectGridMap map;
    map.AddWall(5, 5, 5, 5);
    map.Add(WorldPolygonType::PermanentGrass, DetectGridMap::Tiles(4, 4, 6, 6));
    map.Add(WorldPolygonType::PermanentGrass, DetectGridMap::Tiles(6, 6, 7, 7));
    map.Add(WorldPolygonType::NightGrass, DetectGridMap::Tiles(10, 10, 11, 11));
    map.Build(WorldGroundMaterialType::Mud);
    EXPECT_EQ(map.State(5, 5, kNight), BlockingState::HardBlocker());
    EXPECT_EQ(map.State(4, 4, kDay), BlockingState(true, 0, 0));
    // The later patch paints over the earlier one.
    EXPECT_EQ(map.State(6, 6, kDay), BlockingState(true, 0, 1));
    EXPECT_EQ(map.State(10, 10, kDay), BlockingState::Open());
    // The last value is the patch's index, which runs on across both kinds of grass: the two
    // permanent patches take 0 and 1, so the night patch takes 2. The middle value is 0 for the
    // permanent patches here and 1 for the night one.
    EXPECT_EQ(map.State(10, 10, kNight), BlockingState(true, 1, 2));
    for (WorldDayNightState state : {kDay, kNight})
    {
        // Night grass has grass for its ground by day too, although its tiles are open then. The
        // wall's tile has no ground even though a patch surrounds and covers it.
        EXPECT_EQ(map.grid.GetGroundMaterial(map.Index(10, 10), state), WorldGroundMaterialType::Grass);
        EXPECT_EQ(map.grid.GetGroundMaterial(map.Index(4, 4), state), WorldGroundMaterialType::Grass);
        EXPECT_EQ(map.grid.GetGroundMaterial(map.Index(5, 5), state), WorldGroundMaterialType::Invalid);
        EXPECT_EQ(map.grid.GetGroundMaterial(map.Index(12, 12), state), WorldGroundMaterialType::Mud);
    }
    EXPECT_TRUE(map.grid.IsRectAllGrass(Point(10, 10), Point(11, 11), kNight));
    EXPECT_FALSE(map.grid.IsRectAllGrass(Point(10, 10), Point(12, 11), kNight));
    EXPECT_FALSE(map.grid.IsRectAllGrass(Point(10, 10), Point(11, 11), kDay));
    // A rectangle with no tile on the map is not grass, even though it holds no tile that says
    // otherwise.
    EXPECT_FALSE(map.grid.IsRectAllGrass(Point(40, 40), Point(41, 41), kNight));
    // From 9.5 a radius of 1 reaches 10.5 on each axis, enough to touch tile (10, 10) of the night
    // patch. By day there is no grass in reach and the answer is -1.
    EXPECT_EQ(map.grid.GetGrassIndexInRadius(Vector3(9.5f, 0.0f, 9.5f), 1.0f, kNight), 2);
    EXPECT_EQ(map.grid.GetGrassIndexInRadius(Vector3(9.5f, 0.0f, 9.5f), 1.0f, kDay), -1);
}

// A position is in grass as the rectangle of radius 0 about it is all grass: on a patch's tiles and
// their edges, not beside them, at the grid's borders, off it, or at a position that is no number.
TEST(DetectGridTest, APositionIsInGrassAsItsTileIs)
{
    DetectGridMap map;
    // This patch runs over border column 0, whose tiles are hard blockers and so not grass: x =
    // 1.5 is in grass, while x = -0.0 falls on the border and is not.
    map.Add(WorldPolygonType::PermanentGrass, DetectGridMap::Tiles(0, 4, 2, 6));
    map.Add(WorldPolygonType::NightGrass, DetectGridMap::Tiles(10, 10, 11, 11));
    map.Build();
    const float nan = std::nanf("");
    // The list has values on either side of an edge, such as 11.99 and 12.0 at the night patch's
    // last column. The entries that are not a number or as large as 1.0e30 have no tile an int32
    // could name, so they have to be turned away before they are used as an index.
    const float positions[][2] = {{10.5f, 10.5f}, {10.0f, 10.0f}, {11.99f, 11.99f}, {12.0f, 11.0f},  {9.99f, 10.5f},
                                  {1.5f, 5.5f},   {-0.0f, 5.0f},  {-0.01f, 5.0f},   {0.5f, -0.0f},   {31.99f, 5.0f},
                                  {32.0f, 5.0f},  {nan, 5.0f},    {5.0f, 1.0e30f},  {-1.0e30f, 5.0f}};
    for (const auto& xz : positions)
    {
        const Vector3 position(xz[0], 0.0f, xz[1]);
        for (WorldDayNightState state : {kDay, kNight})
        {
            SCOPED_TRACE(testing::Message() << xz[0] << ", " << xz[1] << (state == kDay ? " by day" : " by night"));
            Point min;
            Point max;
            // A radius of 0 gives the rectangle of the one tile under the position, so the
            // rectangle test supplies the expected answer for the direct lookup.
            DetectGrid::GetTileRect(position, 0.0f, min, max);
            const bool expected = map.grid.IsRectAllGrass(min, max, state);
            EXPECT_EQ(map.grid.IsPositionInGrass(position, state), expected);
        }
    }
    // Fixed answers are needed as well, since the loop above would also pass if both methods said
    // no everywhere.
    EXPECT_TRUE(map.grid.IsPositionInGrass(Vector3(11.99f, 0.0f, 11.99f), kNight));
    EXPECT_FALSE(map.grid.IsPositionInGrass(Vector3(11.99f, 0.0f, 11.99f), kDay));
    EXPECT_TRUE(map.grid.IsPositionInGrass(Vector3(1.5f, 0.0f, 5.5f), kDay));
}

TEST(DetectGridTest, GroundMaterialsAreLaidByPriorityThenInListOrder)
{
    DetectGridMap map;
    map.polygons.minPriorityIndex = -1;
    map.polygons.maxPriorityIndex = 2;
    map.Add(WorldPolygonType::GroundMaterial, Material(WorldGroundMaterialType::Stone, 2, 2, 2, 4, 4));
    map.Add(WorldPolygonType::GroundMaterial, Material(WorldGroundMaterialType::Path, 0, 2, 2, 8, 8));
    map.Add(WorldPolygonType::GroundMaterial, Material(WorldGroundMaterialType::Wood, 0, 6, 6, 8, 8));
    // Priority 3 is above the maximum of 2, so the water is not laid. If it were, it would go down
    // last and hide the three materials checked below.
    map.Add(WorldPolygonType::GroundMaterial, Material(WorldGroundMaterialType::Water, 3, 2, 2, 8, 8));
    map.Build();
    const auto ground = [&map](int32_t x, int32_t z) { return map.grid.GetGroundMaterial(map.Index(x, z), kDay); };
    // At (3, 3) the path of priority 0 goes down first and the stone of priority 2 covers it, so
    // the maximum itself is still laid. At (7, 7) path and wood share priority 0, and the wood
    // wins as the later in the list. No polygon reaches (10, 10), which keeps the map's own
    // ground.
    EXPECT_EQ(ground(3, 3), WorldGroundMaterialType::Stone);
    EXPECT_EQ(ground(5, 5), WorldGroundMaterialType::Path);
    EXPECT_EQ(ground(7, 7), WorldGroundMaterialType::Wood);
    EXPECT_EQ(ground(10, 10), WorldGroundMaterialType::Dirt);

    // A range the wrong way round lays nothing.
    map.polygons.minPriorityIndex = 3;
    map.polygons.maxPriorityIndex = 0;
    OutputCapture capture;
    map.grid.CreateBlockingStateAndGroundMaterialAndDetectGrids(map.polygons, map.skirt, WorldGroundMaterialType::Dirt);
    // The lay still puts down the base ground after this report, which is why (3, 3) turns to dirt
    // instead of keeping the stone of the lay before.
    EXPECT_EQ(capture.Asserts(), Strings{"maxPriority >= minPriority"});
    EXPECT_EQ(ground(3, 3), WorldGroundMaterialType::Dirt);
}

TEST(DetectGridTest, APolygonOfADamagedFileBuildsPromptly)
{
    DetectGridMap map(128, 128);
    WorldPolygonInstance huge;
    // Corners at 3.0e38 are near the float limit of about 3.4e38, so the width between them,
    // 6.0e38, already overflows to infinity.
    for (const Vector2& vertex : {Vector2(-3.0e38f, -3.0e38f), Vector2(3.0e38f, -3.0e38f), Vector2(0.0f, 3.0e38f)})
        huge.polygon.vertices.PushBack(vertex);
    huge.priorityIndex = 2000000000;
    // The range spans 4,000,000,000 priorities, a difference that does not fit an int32, and a
    // pass for each of them would take far too long. The work has to follow the polygons present,
    // not the width of the range.
    map.polygons.minPriorityIndex = -2000000000;
    map.polygons.maxPriorityIndex = 2000000000;
    map.Add(WorldPolygonType::GroundMaterial, huge);
    map.Add(WorldPolygonType::NavMeshBlocker, huge).scale = 1.0e30f;
    WorldPolygonInstance wide = huge;
    // Scaled by 1.0e-32 the corners lie about three million units out. That is finite, but a walk
    // over every tile within these bounds would take some 3.6e13 steps, so the bounds have to be
    // cut to the 128 by 128 map first.
    for (Vector2& vertex : wide.polygon.vertices)
        vertex = vertex * 1.0e-32f;
    map.Add(WorldPolygonType::NavMeshBlocker, wide);
    const auto start = std::chrono::steady_clock::now();
    map.Build();
    // The limit is wide enough for a slow machine and still catches a loop that runs away.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    // Tile (64, 64) lies well inside the finite triangle, so that blocker has to be laid and not
    // merely dropped for its size.
    EXPECT_EQ(map.State(64, 64, kDay), BlockingState::HardBlocker());
}

TEST(DetectGridTest, TheSkirtBlocksTheTilesItWhollyCoversBeforeGrassIsLaid)
{
    DetectGridMap map;
    map.Add(WorldPolygonType::GroundMaterial, Material(WorldGroundMaterialType::Stone, 0, 0, 0, 31, 31));
    map.Add(WorldPolygonType::PermanentGrass, DetectGridMap::Tiles(1, 10, 5, 12));
    // The left strip of a skirt 3.5 wide, as the navigation mesh lays it: already on the ground.
    for (const Vector2& corner : {Vector2(0.0f, 0.0f), Vector2(0.0f, 31.0f), Vector2(3.5f, 31.0f), Vector2(3.5f, 0.0f)})
        map.skirt[0].PushBack(corner);
    map.Build();
    for (WorldDayNightState state : {kDay, kNight})
    {
        // Row 5 has only stone under the strip, row 11 has grass as well. Column 2 spans 2 to 3,
        // wholly within the 3.5, so both tiles are blocked and neither keeps its ground or its
        // patch.
        for (int32_t z : {5, 11})
        {
            EXPECT_EQ(map.State(2, z, state), BlockingState::HardBlocker());
            EXPECT_EQ(map.grid.GetGroundMaterial(map.Index(2, z), state), WorldGroundMaterialType::Invalid);
        }
        // Only part of this column lies under the strip.
        EXPECT_EQ(map.State(3, 5, state), BlockingState::Open());
        EXPECT_EQ(map.grid.GetGroundMaterial(map.Index(3, 5), state), WorldGroundMaterialType::Stone);
        // Column 3 spans 3 to 4, of which the strip covers only half, so the patch can still grow
        // here.
        EXPECT_EQ(map.State(3, 11, state), BlockingState(true, 0, 0));
    }
}

TEST(DetectGridTest, AWorldBlocksTheSkirtOfItsNavigationMesh)
{
    ScopedWorldSystems systems(false);
    TarnWorld tarn;
    tarn.skirtWidth = 3.25f;
    WriteTarnWorldPackage(systems.Data(), tarn);
    systems.Load();
    OutputCapture capture;
    World world("Server");
    ASSERT_TRUE(world.LoadWorld("Tarn_Open"));
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    ASSERT_TRUE(world.StartNewGame(4711, seats, DebugWorldState(), "Tarn_Open"));
    const DetectGrid& grid = world.GetDetectGrid();
    // Tiles are indexed row by row, so one step in z moves the index by a whole width.
    const auto state = [&grid](int32_t x, int32_t z) {
        return grid.GetBlockingState(x + z * grid.TileCounts().width, kDay);
    };
    // The mesh's corners lie half a unit inside the last grid points, at 0.5 and 22.5: its strips
    // reach from 0.5 to 3.75 and from 19.25 to 22.5.
    for (const Point& blocked : {Point(2, 10), Point(20, 10), Point(10, 2), Point(10, 20)})
        EXPECT_EQ(state(blocked.x, blocked.y), BlockingState::HardBlocker()) << blocked.x << ", " << blocked.y;
    // Tile 3 spans 3 to 4 and runs past 3.75, and tile 19 begins before 19.25. Both are only
    // partly under a strip and stay open, whereas tiles 2 and 20 are covered whole.
    for (const Point& open : {Point(3, 10), Point(19, 10), Point(10, 3), Point(10, 19)})
        EXPECT_EQ(state(open.x, open.y), BlockingState::Open()) << open.x << ", " << open.y;
    // The match's state is taken down before the world it was started on.
    world.TeardownState();
    world.Teardown();
}

TEST(DetectGridTest, AnAreaAddedAndWithdrawnLeavesNoTrace)
{
    DetectGridMap map;
    map.AddWall(12, 10, 12, 12);
    map.Build();
    const DetectRanges ranges;
    const int32_t before = ChecksumOf(map.grid);
    const int32_t source = map.Index(10, 11);
    map.grid.IncrementUnitDetectRefCount(0, ranges.GetRange(4), source, kDay, DetectType::WithLOS);
    EXPECT_NE(ChecksumOf(map.grid), before);
    // The wall's own tile is seen, but the one behind it is not. Along the open column the range
    // of 4 reaches z = 15 and stops short of 16.
    EXPECT_EQ(map.grid.GetRefCount(0, map.Index(12, 11)), 1);
    EXPECT_EQ(map.grid.GetRefCount(0, map.Index(13, 11)), 0);
    EXPECT_EQ(map.grid.GetRefCount(0, map.Index(10, 15)), 1);
    EXPECT_EQ(map.grid.GetRefCount(0, map.Index(10, 16)), 0);
    EXPECT_EQ(map.grid.GetRefCount(1, map.Index(10, 11)), 0);
    EXPECT_TRUE(map.grid.IsTileDetectedByTeam(source, 0));
    // The far corner (40, 40) lies off the map, which the rectangle test has to cope with.
    // Starting at column 10 the rectangle holds the seen tile (10, 15); starting at column 11 it
    // misses it, and (11, 15) is already a little more than 4 away from the source.
    EXPECT_TRUE(map.grid.IsAnyTileInRectDetected(Point(10, 15), Point(40, 40), 0));
    EXPECT_FALSE(map.grid.IsAnyTileInRectDetected(Point(11, 15), Point(40, 40), 0));
    // Side -1 is counted apart from sides 0 and 1, and no area has been added for it yet.
    EXPECT_FALSE(map.grid.IsAnyTileInRectDetected(Point(10, 15), Point(40, 40), -1));
    // The withdrawal repeats the range, tile, state and kind of the addition, because these decide
    // which tiles are counted down. A value that differed could leave counts behind on some tiles
    // and take too many from others.
    map.grid.DecrementUnitDetectRefCount(0, ranges.GetRange(4), source, kDay, DetectType::WithLOS);
    EXPECT_EQ(ChecksumOf(map.grid), before);
    EXPECT_FALSE(map.grid.IsTileDetectedByTeam(source, 0));

    // A withdrawal without its addition is reported and kept until an addition balances it.
    OutputCapture capture;
    map.grid.DecrementUnitDetectRefCount(-1, ranges.GetRange(0), source, kDay, DetectType::WithoutLOSOrGrass);
    // The count goes below zero instead of being held at 0, so the addition that follows brings it
    // to 0 and not to 1.
    EXPECT_EQ(map.grid.GetRefCount(-1, source), -1);
    map.grid.IncrementUnitDetectRefCount(-1, ranges.GetRange(0), source, kDay, DetectType::WithoutLOSOrGrass);
    EXPECT_EQ(ChecksumOf(map.grid), before);
    // A side beyond the three, an unknown kind and a tile off the grid count nothing.
    map.grid.IncrementUnitDetectRefCount(2, ranges.GetRange(3), source, kDay, DetectType::WithoutLOSOrGrass);
    map.grid.IncrementUnitDetectRefCount(0, ranges.GetRange(3), source, static_cast<WorldDayNightState>(-1),
                                         static_cast<DetectType>(7));
    map.grid.IncrementUnitDetectRefCount(0, ranges.GetRange(3), -1, kDay, DetectType::WithoutLOSOrGrass);
    // A null range counts nothing and also reports nothing, which is why the five faulty calls
    // since the capture began give only four reports.
    map.grid.IncrementUnitDetectRefCount(0, nullptr, source, kDay, DetectType::WithoutLOSOrGrass);
    EXPECT_EQ(ChecksumOf(map.grid), before);
    EXPECT_EQ(capture.Asserts(), (Strings{"nextRefCount >= 0", "teamIndex >= -1 && teamIndex < MaxTeamCount", "false",
                                          "tileIndex != -1"}));
}

namespace
{
// The grid's checksum worked out tile by tile: every side's reference counts, then each tile's
// blocking states as a container's terms.
int32_t ChecksumByWalkingEveryTile(const DetectGrid& grid)
{
    // The sum is unsigned so that it may wrap, and a negative count, cast the same way, still
    // takes away from the total.
    uint32_t sum = 0;
    const int32_t tiles = grid.TileCounts().width * grid.TileCounts().height;
    for (int32_t tile = 0; tile < tiles; ++tile)
    {
        for (int32_t team = -1; team <= 1; ++team)
            sum += static_cast<uint32_t>(grid.GetRefCount(team, tile));
        sum += ContainerChecksumTerm(0, grid.GetBlockingState(tile, kDay)) +
               ContainerChecksumTerm(1, grid.GetBlockingState(tile, kNight));
    }
    return static_cast<int32_t>(sum);
}
} // namespace

// The checksum keeps its sums as the grid changes rather than walking the tiles: it is the walk's
// answer after the map is painted, after areas of every side come and go, and on a map of
// another size and shape.
TEST(DetectGridTest, TheChecksumIsTheSumOverEveryTileWhateverChanged)
{
    DetectGridMap map;
    map.AddWall(12, 10, 12, 12);
    map.Build();
    EXPECT_EQ(ChecksumOf(map.grid), ChecksumByWalkingEveryTile(map.grid));
    const DetectRanges ranges;
    // Areas of all three sides are added and one is withdrawn again, so the kept sums have to
    // follow counts both up and down.
    map.grid.IncrementUnitDetectRefCount(0, ranges.GetRange(4), map.Index(10, 11), kDay, DetectType::WithLOS);
    map.grid.IncrementUnitDetectRefCount(1, ranges.GetRange(2), map.Index(20, 20), kNight, DetectType::WithLOS);
    map.grid.IncrementUnitDetectRefCount(-1, ranges.GetRange(3), map.Index(5, 5), kDay, DetectType::WithoutLOSOrGrass);
    map.grid.DecrementUnitDetectRefCount(0, ranges.GetRange(4), map.Index(10, 11), kDay, DetectType::WithLOS);
    EXPECT_EQ(ChecksumOf(map.grid), ChecksumByWalkingEveryTile(map.grid));

    // With 16 columns and 24 rows, a width and height taken the wrong way round would show, as
    // they would not on a square map.
    DetectGridMap other(16, 24);
    other.AddWall(3, 3, 6, 6);
    other.Build();
    other.grid.IncrementUnitDetectRefCount(1, ranges.GetRange(1), other.Index(8, 8), kDay, DetectType::WithLOS);
    EXPECT_EQ(ChecksumOf(other.grid), ChecksumByWalkingEveryTile(other.grid));
    // The two maps give different sums, so the equalities above are not met by a checksum that
    // stays the same whatever the grid holds.
    EXPECT_NE(ChecksumOf(other.grid), ChecksumOf(map.grid));
}

TEST(DetectGridTest, WithoutSightAnAreaStillStopsAtAnotherGrassPatch)
{
    DetectGridMap map;
    // Patches are numbered in the order they are added, so the loop counter is also the patch's
    // index. Numbers 3 and 5 cover columns 8 to 10 and 11 to 13, while 0, 1, 2 and 4 are laid over
    // one another from column 25.
    for (int32_t patch = 0; patch < 6; ++patch)
    {
        // Patches 3 and 5 lie side by side; the others far off.
        const int32_t x = patch == 3 ? 8 : (patch == 5 ? 11 : 25);
        map.Add(WorldPolygonType::PermanentGrass, DetectGridMap::Tiles(x, 8, x + 2, 10));
    }
    map.Build();
    const DetectRanges ranges;
    const int32_t source = map.Index(9, 9);
    // These are asserted because the counts below mean nothing unless the source and its neighbour
    // really stand in two different patches.
    ASSERT_EQ(map.State(9, 9, kDay).grassIndex, 3);
    ASSERT_EQ(map.State(12, 9, kDay).grassIndex, 5);
    map.grid.IncrementUnitDetectRefCount(1, ranges.GetRange(5), source, kDay, DetectType::WithoutLOS);
    // The source's own patch and the open ground beyond it are counted. Tile (12, 9) is only three
    // tiles away, well within the range of 5, and is left out solely because it belongs to patch
    // 5.
    EXPECT_EQ(map.grid.GetRefCount(1, map.Index(10, 10)), 1);
    EXPECT_EQ(map.grid.GetRefCount(1, map.Index(9, 13)), 1);
    EXPECT_EQ(map.grid.GetRefCount(1, map.Index(12, 9)), 0);
    map.grid.IncrementUnitDetectRefCount(0, ranges.GetRange(5), source, kDay, DetectType::WithoutLOSOrGrass);
    // This kind disregards grass too, so the tile that was left out for side 1 is counted for side
    // 0.
    EXPECT_EQ(map.grid.GetRefCount(0, map.Index(12, 9)), 1);
    EXPECT_EQ(map.grid.GetRefCount(0, map.Index(9, 13)), 1);
}

namespace
{
// Every side's count at every tile.
std::vector<int32_t> AllRefCounts(const DetectGrid& grid)
{
    // Side -1 comes first, then 0 and 1, each with all of its tiles. With 1,024 tiles, element
    // 1,029 of a failed comparison is side 0 at tile 5.
    std::vector<int32_t> counts;
    const int32_t tiles = grid.TileCounts().width * grid.TileCounts().height;
    for (int32_t team = -1; team <= 1; ++team)
    {
        for (int32_t tile = 0; tile < tiles; ++tile)
            counts.push_back(grid.GetRefCount(team, tile));
    }
    return counts;
}

// One area of a single side and kind, as it stands before and after a move. A point off the map
// becomes tile index -1, and a negative toRadius becomes a null range. The starting radius has no
// such escape and must be a valid one.
struct AreaMove
{
    const char* name;
    int32_t team;
    DetectType type;
    Point from;
    int32_t fromRadius;
    WorldDayNightState fromState;
    Point to;
    int32_t toRadius;
    WorldDayNightState toState;
};
} // namespace

// A moved area leaves every count, and the checksum, as its withdrawal followed by its addition
// do, among walls and grass of both kinds and other areas of the same side: a step, a diagonal
// step, a range that grows or shrinks, a move at the map's edge and one across it, a change of
// state, and moves that are refused.
TEST(DetectGridTest, AMovedAreaCountsAsItsWithdrawalAndAdditionDo)
{
    // The single step shares many tiles between the old and the new area, while the move across
    // shares none: 25 tiles on each axis against a radius of 4. In "off the grid" and "no range"
    // the withdrawal is valid and only the addition is refused, so the area has to be gone
    // afterwards and not left where it was. In "no side" every call is refused.
    const AreaMove moves[] = {
        {"step", 0, DetectType::WithLOS, Point(10, 11), 6, kDay, Point(11, 11), 6, kDay},
        {"diagonal", 1, DetectType::WithLOS, Point(16, 16), 8, kNight, Point(15, 17), 8, kNight},
        {"grows", 0, DetectType::WithLOS, Point(12, 20), 3, kDay, Point(12, 20), 9, kDay},
        {"shrinks", -1, DetectType::WithLOS, Point(20, 8), 15, kDay, Point(21, 9), 2, kDay},
        {"edge", 0, DetectType::WithLOS, Point(1, 30), 10, kDay, Point(0, 31), 10, kDay},
        {"across", 1, DetectType::WithLOS, Point(3, 3), 4, kDay, Point(28, 28), 4, kDay},
        {"nightfall", 1, DetectType::WithoutLOS, Point(9, 9), 7, kDay, Point(10, 9), 7, kNight},
        {"grass", 0, DetectType::WithoutLOS, Point(14, 5), 5, kNight, Point(14, 6), 6, kNight},
        {"all", -1, DetectType::WithoutLOSOrGrass, Point(30, 2), 12, kDay, Point(29, 2), 12, kDay},
        {"off the grid", 0, DetectType::WithLOS, Point(5, 5), 4, kDay, Point(-1, -1), 4, kDay},
        {"no range", 0, DetectType::WithLOS, Point(5, 5), 4, kDay, Point(6, 5), -1, kDay},
        {"no side", 2, DetectType::WithoutLOSOrGrass, Point(5, 5), 4, kDay, Point(6, 5), 4, kDay},
    };
    const DetectRanges ranges;
    for (const AreaMove& move : moves)
    {
        SCOPED_TRACE(move.name);
        DetectGridMap moved;
        DetectGridMap replaced;
        // Both maps have the same size, so an index worked out on one of them serves for the
        // other.
        const auto tileOf = [&moved](const Point& tile) {
            return moved.grid.IsInside(tile) ? moved.Index(tile.x, tile.y) : -1;
        };
        const DetectRange* fromRange = ranges.GetRange(move.fromRadius);
        const DetectRange* toRange = move.toRadius >= 0 ? ranges.GetRange(move.toRadius) : nullptr;
        std::vector<std::string> asserts[2];
        int32_t index = 0;
        for (DetectGridMap* map : {&moved, &replaced})
        {
            // Equal arguments have to give both maps the same layers, otherwise their counts could
            // not be compared.
            map->AddRandomLayers(7, 40);
            map->Build();
            // The capture starts after the build and anew for each map, so it holds only what the
            // counting calls report.
            OutputCapture capture;
            // This further area of the same side can overlap the moved one. Shared tiles then
            // stand at 2, so a move has to count up and down by one and cannot simply set or clear
            // a tile.
            map->grid.IncrementUnitDetectRefCount(move.team, ranges.GetRange(5), tileOf(Point(12, 12)), kDay,
                                                  DetectType::WithLOS);
            map->grid.IncrementUnitDetectRefCount(move.team, fromRange, tileOf(move.from), move.fromState, move.type);
            if (map == &moved)
            {
                map->grid.MoveUnitDetectRefCount(move.team, fromRange, tileOf(move.from), move.fromState, toRange,
                                                 tileOf(move.to), move.toState, move.type);
            }
            else
            {
                // The withdrawal comes before the addition, and the move has to match the reports
                // of both in that order.
                map->grid.DecrementUnitDetectRefCount(move.team, fromRange, tileOf(move.from), move.fromState,
                                                      move.type);
                map->grid.IncrementUnitDetectRefCount(move.team, toRange, tileOf(move.to), move.toState, move.type);
            }
            asserts[index++] = capture.Asserts();
        }
        EXPECT_EQ(AllRefCounts(moved.grid), AllRefCounts(replaced.grid));
        EXPECT_EQ(ChecksumOf(moved.grid), ChecksumOf(replaced.grid));
        // A refused move has to report the same texts in the same order as the two separate calls.
        EXPECT_EQ(asserts[0], asserts[1]);
    }
}

// The active player's overlay hears of a moved area as of its withdrawal and addition: of the
// tiles it leaves and enters, and of those only it saw, which left and rejoined the side's sight,
// but not of those another area of the side also sees.
TEST(DetectGridTest, TheOverlayHearsOfAMovedAreaAsOfItsWithdrawalAndAddition)
{
    PoolRegistryScope pools;
    const DetectRanges ranges;
    std::vector<float> alphas[2];
    std::vector<int32_t> dirty[2];
    for (int32_t run = 0; run < 2; ++run)
    {
        // Each run has its own client, world and overlay, so no alpha or dirty tile carries over
        // from the first run to the second.
        FakeWorldClient client;
        World world("Client");
        client.world = &world;
        world.SetWorldClient(&client, nullptr);
        client.activeTeamIndex = 1;
        DetectGrid& grid = world.GetDetectGrid();
        grid.Setup(Size(32, 32));
        // Grid and overlay are given the same size because one tile index is used for both.
        client.GetDetectOverlay().Setup(Size(32, 32));
        const int32_t from = 9 + 9 * 32;
        const int32_t to = 10 + 10 * 32;
        // Counted before the player is seated, so that the overlay shows none of it yet.
        grid.IncrementUnitDetectRefCount(1, ranges.GetRange(2), 12 + 9 * 32, kDay, DetectType::WithoutLOSOrGrass);
        grid.IncrementUnitDetectRefCount(1, ranges.GetRange(3), from, kDay, DetectType::WithoutLOSOrGrass);
        client.activePlayerIndex = 0;
        if (run == 0)
        {
            // Tile (9, 9) lies in the old and the new area but beyond the other area's range of 2,
            // so it leaves the side's sight and rejoins it, and the overlay hears of it. Tile (11,
            // 9) is one step from the other area's centre at (12, 9), so its count stays above
            // zero throughout and the overlay hears nothing.
            grid.MoveUnitDetectRefCount(1, ranges.GetRange(3), from, kDay, ranges.GetRange(3), to, kDay,
                                        DetectType::WithoutLOSOrGrass);
        }
        else
        {
            grid.DecrementUnitDetectRefCount(1, ranges.GetRange(3), from, kDay, DetectType::WithoutLOSOrGrass);
            grid.IncrementUnitDetectRefCount(1, ranges.GetRange(3), to, kDay, DetectType::WithoutLOSOrGrass);
        }
        for (int32_t tile = 0; tile < 32 * 32; ++tile)
            alphas[run].push_back(client.GetDetectOverlay().GetNextAlpha(tile));
        const DynamicVector<int32_t>& indices = client.GetDetectOverlay().GetDirtyAlphaIndices();
        dirty[run].assign(indices.begin(), indices.end());
        // The lists are sorted because the two routes may mark the same tiles in a different
        // order.
        std::sort(dirty[run].begin(), dirty[run].end());
        grid.Teardown();
    }
    EXPECT_EQ(alphas[0], alphas[1]);
    EXPECT_EQ(dirty[0], dirty[1]);
    // Two empty lists would be equal as well, so at least one tile has to have been marked.
    EXPECT_FALSE(dirty[0].empty());
}

TEST(DetectGridTest, TheActivePlayersSideHearsOfTilesItBeginsOrCeasesToSee)
{
    // The client world's own grid, which the client's fog-of-war overlay follows.
    PoolRegistryScope pools;
    FakeWorldClient client;
    World world("Client");
    client.world = &world;
    world.SetWorldClient(&client, nullptr);
    client.activePlayerIndex = 0;
    client.activeTeamIndex = 1;
    DetectGrid& grid = world.GetDetectGrid();
    grid.Setup(Size(32, 32));
    const DetectOverlay& overlay = client.GetDetectOverlay();
    client.GetDetectOverlay().Setup(Size(32, 32));
    // No area is counted yet, so tile 0 gives the alpha of an unseen tile. A seen tile has an
    // alpha of 0.
    const float fogged = overlay.GetNextAlpha(0);
    const DetectRanges ranges;
    const int32_t source = 9 + 9 * 32;
    const int32_t elsewhere = 20 + 9 * 32;
    OutputCapture capture;
    // Range 0 covers the source tile alone. Two areas bring its count to 2, so the first
    // withdrawal below leaves 1 and the tile stays clear; only the second brings the fog back.
    grid.IncrementUnitDetectRefCount(1, ranges.GetRange(0), source, kDay, DetectType::WithoutLOSOrGrass);
    grid.IncrementUnitDetectRefCount(1, ranges.GetRange(0), source, kDay, DetectType::WithoutLOSOrGrass);
    EXPECT_EQ(overlay.GetNextAlpha(source), 0.0f);
    // The other side's tiles never reach it.
    grid.IncrementUnitDetectRefCount(0, ranges.GetRange(0), elsewhere, kDay, DetectType::WithoutLOSOrGrass);
    EXPECT_EQ(overlay.GetNextAlpha(elsewhere), fogged);
    grid.DecrementUnitDetectRefCount(1, ranges.GetRange(0), source, kDay, DetectType::WithoutLOSOrGrass);
    EXPECT_EQ(overlay.GetNextAlpha(source), 0.0f);
    grid.DecrementUnitDetectRefCount(1, ranges.GetRange(0), source, kDay, DetectType::WithoutLOSOrGrass);
    EXPECT_EQ(overlay.GetNextAlpha(source), fogged);
    const DynamicVector<int32_t>& dirty = overlay.GetDirtyAlphaIndices();
    // The tile changed twice, to clear and back to fogged, yet it is listed once.
    EXPECT_EQ(std::vector<int32_t>(dirty.begin(), dirty.end()), std::vector<int32_t>{source});
    EXPECT_TRUE(capture.IsClean());

    // The debug switch that ignores detection lets every side see every tile.
    EXPECT_FALSE(grid.IsTileDetectedByTeam(20 + 20 * 32, -1));
    // The grid consults the switch when it is asked: no count changes here, yet the same question
    // about the same tile now gets the other answer.
    world.GetDebugWorldState().ignoreSimulationDetection = true;
    EXPECT_TRUE(grid.IsTileDetectedByTeam(20 + 20 * 32, -1));
    EXPECT_TRUE(grid.IsTileDetectedByTeam(0, 1));
    grid.Teardown();
}

TEST(DetectGridTest, TheDebugViewsListTheTilesTheyDraw)
{
    DetectGridMap map(8, 8);
    map.AddWall(3, 3, 3, 3);
    map.Build();
    const DetectRanges ranges;
    map.grid.IncrementUnitDetectRefCount(1, ranges.GetRange(0), map.Index(5, 5), kDay, DetectType::WithLOS);
    DynamicVector<Point> tiles;
    map.grid.GetDebugViewTiles(DetectGridDebugView::showDetectGridBlockingState, -1, Vector3(), tiles);
    // Of 64 tiles 36 lie inside, which leaves a border of 28, and the wall makes it 29.
    EXPECT_EQ(tiles.Count(), 8 * 8 - 6 * 6 + 1);
    map.grid.GetDebugViewTiles(DetectGridDebugView::showDetectGridGroundMaterialType, -1, Vector3(), tiles);
    // The wall is the one inner tile without ground, which leaves 35. Each call has to refill the
    // list: added to the 29 tiles of the view before, the count would be 64.
    EXPECT_EQ(tiles.Count(), 6 * 6 - 1);
    map.grid.GetDebugViewTiles(DetectGridDebugView::showDetectGridIsDetected, 1, Vector3(), tiles);
    ASSERT_EQ(tiles.Count(), 1);
    EXPECT_EQ(tiles[0], Point(5, 5));
    map.grid.GetDebugViewTiles(DetectGridDebugView::showDetectGridVisionCache, -1, Vector3(2.5f, 0.0f, 2.5f), tiles);
    // The viewer's own tile and the wall, but not the tile behind the wall.
    const auto lists = [&tiles](const Point& tile) {
        for (const Point& listed : tiles)
        {
            if (listed == tile)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(lists(Point(2, 2)));
    EXPECT_TRUE(lists(Point(3, 3)));
    EXPECT_FALSE(lists(Point(4, 4)));
    map.grid.GetDebugViewTiles(DetectGridDebugView::showDetectGridVisionCache, -1, Vector3(3.5f, 0.0f, 3.5f), tiles);
    // The viewer now stands on the wall's own tile, for which the view lists nothing, not even
    // that tile.
    EXPECT_EQ(tiles.Count(), 0);
}

namespace
{
// The first tile whose blocking state or ground material differs between the two grids in either
// day/night state, as "x, z"; empty when every tile is alike (and so is the blocking checksum).
std::string FirstDifferingTile(const DetectGrid& a, const DetectGrid& b)
{
    // Sizes are compared first because the loop below indexes both grids by the tile count of the
    // first.
    if (!(a.TileCounts() == b.TileCounts()))
        return "tile counts";
    const int32_t tiles = a.TileCounts().width * a.TileCounts().height;
    for (int32_t tile = 0; tile < tiles; ++tile)
    {
        for (WorldDayNightState state : {kDay, kNight})
        {
            if (!(a.GetBlockingState(tile, state) == b.GetBlockingState(tile, state)) ||
                a.GetGroundMaterial(tile, state) != b.GetGroundMaterial(tile, state))
            {
                // The point's y holds the tile's z.
                const Point at = Point::FromGridIndex(a.TileCounts(), tile);
                return std::to_string(at.x) + ", " + std::to_string(at.y);
            }
        }
    }
    // Every layer is alike by now, so a checksum that still differs points to the reference counts
    // or to the sums the grid keeps.
    return ChecksumOf(a) == ChecksumOf(b) ? "" : "checksum";
}

// Walls, both kinds of grass and two overlapping ground materials (the later in the list laid
// first by priority), each a polygon a case below changes.
void LayKeptLayersMap(DetectGridMap& map)
{
    map.polygons.minPriorityIndex = 0;
    map.polygons.maxPriorityIndex = 1;
    map.AddWall(5, 5, 7, 7);
    map.Add(WorldPolygonType::PermanentGrass, DetectGridMap::Tiles(10, 10, 13, 13));
    map.Add(WorldPolygonType::NightGrass, DetectGridMap::Tiles(20, 4, 23, 6));
    // The two materials share columns 8 to 12 of rows 20 to 28. The wood is listed first but has
    // priority 1, so the stone of priority 0 goes down before it and the wood covers the shared
    // part.
    map.Add(WorldPolygonType::GroundMaterial, Material(WorldGroundMaterialType::Wood, 1, 8, 20, 16, 28));
    map.Add(WorldPolygonType::GroundMaterial, Material(WorldGroundMaterialType::Stone, 0, 2, 20, 12, 28));
}

WorldPolygonInstance& Polygon(DetectGridMap& map, WorldPolygonType type, int32_t index)
{
    // The index counts within one type in the order of adding: ground material 0 is the wood and 1
    // is the stone.
    return map.polygons.Instances(type)[index];
}
} // namespace

// A grid laid again from what it was laid from keeps its layers, which are those a fresh lay gives;
// a change to anything the lay reads lays every layer anew, as a fresh grid lays them.
TEST(DetectGridTest, ALayFromEqualInputsKeepsTheLayersAndAnyChangeLaysAnew)
{
    constexpr WorldPolygonType kWall = WorldPolygonType::NavMeshBlocker;
    constexpr WorldPolygonType kGround = WorldPolygonType::GroundMaterial;
    struct Case
    {
        const char* change;
        // The change is applied to two maps, one already laid and one fresh, so it may depend only
        // on the map it is given.
        void (*apply)(DetectGridMap& map);
        // Rows that leave this out are laid on dirt, as the base map is.
        WorldGroundMaterialType ground = WorldGroundMaterialType::Dirt;
    };
    // Each row changes one input of the lay by enough to alter some tile. With the highest
    // priority cut to 0, for example, the wood of priority 1 is no longer laid: columns 13 to 16
    // of its rows fall back to dirt and the shared columns 8 to 12 show the stone.
    const Case cases[] = {
        {"a wall's corner", [](DetectGridMap& map) { Polygon(map, kWall, 0).polygon.vertices[2].x += 4.0f; }},
        {"a wall's scale", [](DetectGridMap& map) { Polygon(map, kWall, 0).scale = 1.5f; }},
        {"a wall that no longer stops sight",
         [](DetectGridMap& map) { Polygon(map, kWall, 0).blocksLineOfSight = false; }},
        {"a patch's position",
         [](DetectGridMap& map) { Polygon(map, WorldPolygonType::PermanentGrass, 0).position.x = 3.0f; }},
        {"a patch's turn", [](DetectGridMap& map) { Polygon(map, WorldPolygonType::PermanentGrass, 0).yaw = 20.0f; }},
        {"a night patch more",
         [](DetectGridMap& map) { map.Add(WorldPolygonType::NightGrass, DetectGridMap::Tiles(26, 26, 27, 27)); }},
        {"a material's kind",
         [](DetectGridMap& map) { Polygon(map, kGround, 1).groundMaterialType = WorldGroundMaterialType::Mud; }},
        // Both of one priority: the list order lays the stone last.
        {"a material's priority", [](DetectGridMap& map) { Polygon(map, kGround, 0).priorityIndex = 0; }},
        {"the priorities laid", [](DetectGridMap& map) { map.polygons.maxPriorityIndex = 0; }},
        {"the map's ground", [](DetectGridMap&) {}, WorldGroundMaterialType::Mud},
        {"a skirt strip",
         [](DetectGridMap& map) {
             for (const Vector2& corner :
                  {Vector2(0.0f, 0.0f), Vector2(0.0f, 31.0f), Vector2(3.5f, 31.0f), Vector2(3.5f, 0.0f)})
                 map.skirt[0].PushBack(corner);
         }},
    };
    DetectGridMap base;
    LayKeptLayersMap(base);
    base.Build();
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.change);
        DetectGridMap map;
        LayKeptLayersMap(map);
        map.Build();
        EXPECT_FALSE(map.grid.WereLayersKept());
        // The polygons, skirt and ground are those of the lay just made, so the layers stay, and
        // they still have to match a map that was laid once.
        map.Build();
        EXPECT_TRUE(map.grid.WereLayersKept());
        EXPECT_EQ(FirstDifferingTile(map.grid, base.grid), "");

        // The change comes after a lay that was kept, so the grid has to notice that its inputs
        // differ from those it last laid.
        each.apply(map);
        map.Build(each.ground);
        EXPECT_FALSE(map.grid.WereLayersKept());
        // This map gets the same polygons and the same change but is laid only once, so its grid
        // has nothing to keep and serves as the expected result.
        DetectGridMap fresh;
        LayKeptLayersMap(fresh);
        each.apply(fresh);
        fresh.Build(each.ground);
        EXPECT_EQ(FirstDifferingTile(map.grid, fresh.grid), "");
        // The change shows in the layers: a grid that kept them would differ.
        EXPECT_NE(FirstDifferingTile(map.grid, base.grid), "");
    }

    // A grid set up again holds open tiles: its next lay lays them.
    base.grid.Setup(base.grid.TileCounts());
    // The polygons equal those of the lay before, so equal inputs alone are not enough to keep the
    // layers. Setup has to make the grid forget that lay, or the open tiles would be kept as if
    // they were the layers.
    base.Build();
    EXPECT_FALSE(base.grid.WereLayersKept());
    DetectGridMap fresh;
    LayKeptLayersMap(fresh);
    fresh.Build();
    EXPECT_EQ(FirstDifferingTile(base.grid, fresh.grid), "");
}

// Damaged polygons are reported at every lay, not only at the first.
TEST(DetectGridTest, ALayOfDamagedPolygonsIsLaidAndReportedEveryTime)
{
    struct Case
    {
        const char* damage;
        void (*apply)(DetectGridMap& map);
        Strings asserts;
    };
    // A corner that is not a number differs even from itself when compared as a float. Priorities
    // the wrong way round do compare equal at the second lay, so equal inputs must not lead to
    // keeping a lay that was reported.
    const Case cases[] = {
        {"priorities the wrong way round",
         [](DetectGridMap& map) {
             map.polygons.minPriorityIndex = 2;
             map.polygons.maxPriorityIndex = 1;
         },
         {"maxPriority >= minPriority"}},
        {"a corner not a number",
         [](DetectGridMap& map) {
             Polygon(map, WorldPolygonType::NavMeshBlocker, 0).polygon.vertices[0].x = std::nanf("");
         },
         {"size.width > 0"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.damage);
        DetectGridMap map;
        LayKeptLayersMap(map);
        each.apply(map);
        for (int32_t lay = 0; lay < 2; ++lay)
        {
            // Each lay has its own capture, so the second has to make the full report again and
            // cannot lean on the first.
            OutputCapture capture;
            map.grid.CreateBlockingStateAndGroundMaterialAndDetectGrids(map.polygons, map.skirt,
                                                                        WorldGroundMaterialType::Dirt);
            EXPECT_FALSE(map.grid.WereLayersKept());
            EXPECT_EQ(capture.Asserts(), each.asserts);
        }
    }
}

// The next match on a loaded map keeps the grid's layers; the world it starts is, checksum for
// checksum and tile for tile, one that laid them fresh.
TEST(DetectGridTest, AMatchStartedAgainOnTheLoadedMapKeepsTheLayersAndEqualsAFreshStart)
{
    ScopedWorldSystems systems(false);
    TarnWorld tarn;
    tarn.blockers = {TarnBlocker{8.0f, 8.0f, 30.0f, 1.0f, 2.0f}, TarnBlocker{15.0f, 12.0f, 0.0f, 1.5f, 1.0f}};
    WriteTarnWorldPackage(systems.Data(), tarn);
    systems.Load();
    OutputCapture capture;
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    World again("Again");
    World fresh("Fresh");
    ASSERT_TRUE(again.LoadWorld("Tarn_Open"));
    ASSERT_TRUE(fresh.LoadWorld("Tarn_Open"));
    // All three starts get equal arguments and the same map, so the worlds should differ only in
    // whether the grid's layers were kept or laid.
    ASSERT_TRUE(again.StartNewGame(4711, seats, DebugWorldState(), "Tarn_Open"));
    EXPECT_FALSE(again.GetDetectGrid().WereLayersKept());
    // Only the match is taken down. The map stays loaded and LoadWorld is not called again, so the
    // grid still has its layers when the next match starts.
    again.TeardownState();
    ASSERT_TRUE(again.StartNewGame(4711, seats, DebugWorldState(), "Tarn_Open"));
    EXPECT_TRUE(again.GetDetectGrid().WereLayersKept());
    ASSERT_TRUE(fresh.StartNewGame(4711, seats, DebugWorldState(), "Tarn_Open"));
    EXPECT_FALSE(fresh.GetDetectGrid().WereLayersKept());
    // The tile comparison comes first because it names the tile that differs, where the checksum
    // of the whole world could only say that something does.
    EXPECT_EQ(FirstDifferingTile(again.GetDetectGrid(), fresh.GetDetectGrid()), "");
    const WorldChecksum expected = fresh.CalculateChecksum(WorldChecksumParams::Whole());
    EXPECT_TRUE(WorldChecksum::IsEqual(again.CalculateChecksum(WorldChecksumParams::Whole()), expected))
        << expected.ToString().GetBuffer();
    // The blockers were laid: a grid of the border alone would be a weaker check.
    EXPECT_EQ(again.GetDetectGrid().GetBlockingState(8 + 8 * again.GetDetectGrid().TileCounts().width, kDay),
              BlockingState::HardBlocker());
    // Both worlds are taken down in the same order, the match's state first and then the world
    // itself.
    for (World* world : {&again, &fresh})
    {
        world->TeardownState();
        world->Teardown();
    }
}

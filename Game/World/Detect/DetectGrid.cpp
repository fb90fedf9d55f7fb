/*
 * Turns the map's polygons into per-tile blocking and ground layers for day and night, traces from
 * the blocking layer what each tile sees, and counts per side how many viewers have a tile in
 * sight. Setup must size the grids before the layers are laid, and the layers must be complete
 * before vision is traced. Viewers are then added, withdrawn or moved; each change walks a range
 * around the viewer's tile, tests it against vision or grass, and ends in CountTile, which keeps
 * the checksum's running sum and the overlay in step. The tile queries read those counts and
 * layers.
 */
#include "Game/World/Detect/DetectGrid.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Render/Color.h"
#include "Core/Render/Prim/Prim3DTri.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Time/RealTime.h"
#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/Detect/DayNightIndex.h"
#include "Game/World/Detect/DetectBlockingLayer.h"
#include "Game/World/Detect/DetectGridGrassWriter.h"
#include "Game/World/Detect/DetectGridGroundMaterialWriter.h"
#include "Game/World/Detect/DetectGridHardBlockerWriter.h"
#include "Game/World/Detect/DetectOverlay.h"
#include "Game/World/Detect/DetectVisionCache.h"
#include "Game/World/World.h"
#include "Game/World/WorldPolygons.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// Index -1 is a side of its own. The counts of a side lie in refCountGrids[teamIndex + 1], so -1
// uses slot 0 and the highest index accepted is kSideCount - 2.
bool IsSideTeamIndex(int32_t teamIndex)
{
    return teamIndex >= -1 && teamIndex < DetectGrid::kSideCount - 1;
}

// The inclusive rectangle's part inside a grid of tileCounts, false when none of it is.
bool ClipRect(const Size& tileCounts, const Point& min, const Point& max, Point& first, Point& last)
{
    // On a 10 by 10 grid the rectangle (-2, 3) to (1, 12) becomes (0, 3) to (1, 9). An empty grid
    // puts last at -1, so nothing is ever inside it.
    first = Point(std::max(min.x, 0), std::max(min.y, 0));
    last = Point(std::min(max.x, tileCounts.width - 1), std::min(max.y, tileCounts.height - 1));
    return first.x <= last.x && first.y <= last.y;
}

// The unit's own detected flag for the side, false for anything but a unit.
bool IsUnitDetectedByTeam(const Entity* unit, int32_t teamIndex)
{
    if (unit == nullptr || unit->IUnit() == nullptr)
        return false;
    return unit->IUnit()->detect.IsDetectedByTeam(teamIndex);
}
} // namespace

DetectGrid::DetectGrid(World* world)
    : world(world)
    , visionRange(kMaxDetectVisionRadius)
    , visionGridPool(kVisionPoolName, false)
{
    // Built once for the largest radius and shared by the trace of every tile in both states.
    visionPaths.Build(visionRange);
}

DetectGrid::~DetectGrid()
{
    // A grid that was never set up, or was already torn down, holds no bitmaps to give back.
    if (visionGridPool.IsSetup())
        Teardown();
}

void DetectGrid::Setup(const Size& newTileCounts)
{
    tileCounts = newTileCounts;
    for (int32_t side = 0; side < kSideCount; ++side)
    {
        refCountGrids[side].SetSize(tileCounts);
        refCountGrids[side].Fill(0);
    }
    // Must equal the sum of all sides' counts, modulo 2^32, so it is reset together with them.
    refCountSum = 0;
    isBlockingChecksumKnown = false;
    // The layers are about to be opened again. Were the old inputs left here, an identical map
    // would pass for already laid and stay without walls or grass.
    laidInputs.Clear();
    BlockingStates open;
    open[0] = BlockingState::Open();
    open[1] = BlockingState::Open();
    blockingGrid.SetSize(tileCounts);
    blockingGrid.Fill(open);
    GroundMaterials noGround;
    noGround[0] = WorldGroundMaterialType::Invalid;
    noGround[1] = WorldGroundMaterialType::Invalid;
    groundMaterialGrid.SetSize(tileCounts);
    groundMaterialGrid.Fill(noGround);
    // Comes before the resize, while the tiles that hold the bitmaps still exist to hand them back
    // to the pool.
    ReleaseVision();
    visionGrid.SetSize(tileCounts);
    // No map needs more than a day and a night bitmap per tile: a small map (or a load that fails
    // early) does not reserve the whole block.
    const int64_t neededCount = 2 * static_cast<int64_t>(visionGrid.ElementCount());
    // A map of 100 by 100 tiles needs at most 20000 bitmaps, capped at kVisionPoolCount. A grid
    // without tiles still asks for one, so the pool is never set up with a count of 0.
    const uint32_t poolCount =
        neededCount < kVisionPoolCount ? static_cast<uint32_t>(neededCount > 0 ? neededCount : 1) : kVisionPoolCount;
    visionGridPool.Setup(DetectVision::kBitmapSize, poolCount);
}

void DetectGrid::Teardown()
{
    // The order matters: the tiles give their bitmaps back first, then the pool goes, and only
    // then are the tiles themselves dropped.
    ReleaseVision();
    if (visionGridPool.IsSetup())
        visionGridPool.Teardown();
    tileCounts = Size();
    for (int32_t side = 0; side < kSideCount; ++side)
        refCountGrids[side].SetSize(tileCounts);
    refCountSum = 0;
    blockingGrid.SetSize(tileCounts);
    isBlockingChecksumKnown = false;
    laidInputs.Clear();
    visionGrid.SetSize(tileCounts);
    groundMaterialGrid.SetSize(tileCounts);
}

void DetectGrid::CreateBlockingStateAndGroundMaterialAndDetectGrids()
{
    if (!ASSERT(world != NULL))
        return;
    // Only the inputs come from the world here; the overload does the work and can lay polygons
    // that belong to no world.
    CreateBlockingStateAndGroundMaterialAndDetectGrids(world->GetWorldPolygons(), world->GetNavMesh().SkirtPolygons(),
                                                       world->GetWorldMetaData().defaultGroundMaterial);
}

void DetectGrid::CreateBlockingStateAndGroundMaterialAndDetectGrids(const WorldPolygons& polygons,
                                                                    const SkirtPolygons& skirtPolygons,
                                                                    WorldGroundMaterialType defaultGroundMaterial)
{
    ProfilerScope scope("CreateBlockingStateAndGroundMaterialAndDetectGrids");
    const float startTime = RealTime::GetSeconds();
    GatherLayInputs(polygons, skirtPolygons, defaultGroundMaterial);
    // The layers follow from these inputs alone, so inputs equal to those of the last recorded lay
    // mean that the layers already in place are the result.
    wereLayersKept = layInputs.IsEqual(laidInputs);
    if (!wereLayersKept)
    {
        // Emptied before anything is painted, so that a lay which does not qualify for recording
        // below is done again next time instead of being taken for a finished one.
        laidInputs.Clear();
        rasterizer.ResetRefusedCount();
        BlockingStates open;
        open[0] = BlockingState::Open();
        open[1] = BlockingState::Open();
        // The steps below paint only the tiles they cover. Without a fresh fill, walls and grass
        // of the previous lay would remain wherever the new polygons do not reach.
        blockingGrid.Fill(open);
        GroundMaterials ground;
        ground[0] = defaultGroundMaterial;
        ground[1] = defaultGroundMaterial;
        groundMaterialGrid.Fill(ground);
        {
            ProfilerScope stepScope("GroundMaterial");
            LayGroundMaterials(polygons);
        }
        {
            ProfilerScope stepScope("OutermostBorders");
            BlockOutermostBorders();
        }
        {
            ProfilerScope stepScope("NavMesh::SkirtPolygons");
            BlockSkirt(skirtPolygons);
        }
        {
            ProfilerScope stepScope("NavMeshBlockers");
            LayNavMeshBlockers(polygons);
        }
        {
            ProfilerScope stepScope("CalculateGrassBlockingStates");
            LayGrass(polygons);
        }
        // Damaged polygons (priorities the wrong way round, a coordinate not a number) are laid and
        // reported at every lay, as a grid that kept nothing would.
        if (polygons.maxPriorityIndex >= polygons.minPriorityIndex && rasterizer.RefusedCount() == 0)
            laidInputs = layInputs;
    }
    const int32_t tileCount = blockingGrid.ElementCount();
    // Kept layers are those the vision held was traced for.
    const bool isVisionHeld = visionBlocking.Count() == tileCount &&
                              (wereLayersKept || DetectVisionCache::AreBlockingLayersEqual(
                                                     visionBlocking.Begin(), blockingGrid.Cells(), tileCount));
    // A lay that changed nothing but a ground material leaves the blocking layer equal, and the
    // bitmaps stay. After an incomplete trace visionBlocking is empty, its count does not match,
    // and the trace is repeated.
    if (!isVisionHeld)
    {
        {
            ProfilerScope stepScope("CalculateVision");
            // Returns the old bitmaps first, since the new ones are drawn from the same pool.
            ReleaseVision();
        }
        bool isWhole = DetectVisionCache::Shared().Restore(blockingGrid, visionGrid, visionGridPool);
        if (!isWhole)
        {
            {
                ProfilerScope stepScope("CalculateVision:Night");
                CalculateVision(WorldDayNightState::Night);
            }
            {
                ProfilerScope stepScope("CalculateVision:Day");
                CalculateVision(WorldDayNightState::Day);
            }
            // A pool that ran out left tiles without their bitmaps: such a trace is not one to repeat.
            isWhole = visionGridPool.ObjectCount() < visionGridPool.MaxObjectCount();
            // The count must be strictly below the maximum, because a pool used to its last bitmap
            // cannot be told from one that ran out. Only a whole trace goes into the shared cache.
            if (isWhole)
                DetectVisionCache::Shared().Keep(blockingGrid, visionGrid);
        }
        // ReleaseVision emptied the list, so appending makes it an exact copy of the layer these
        // bitmaps belong to. Leaving it empty marks the vision as not held.
        if (isWhole)
            visionBlocking.AppendCount(blockingGrid.Cells(), tileCount);
    }
    OUTPUT_PRINT("DetectGrid : CreateBlockingStateAndGroundMaterialAndDetectGrids { ElapsedTime:%.2f }",
                 static_cast<double>(RealTime::GetSeconds() - startTime));
}

void DetectGrid::GatherLayInputs(const WorldPolygons& polygons, const SkirtPolygons& skirtPolygons,
                                 WorldGroundMaterialType defaultGroundMaterial)
{
    // Flattens the whole input into one list of numbers that can be compared in one go. A new
    // field that affects laying has to be added here, or a change to it would leave the old layers
    // in place.
    layInputs.Clear();
    layInputs.Add(tileCounts.width);
    layInputs.Add(tileCounts.height);
    layInputs.Add(static_cast<int32_t>(defaultGroundMaterial));
    layInputs.Add(polygons.minPriorityIndex);
    layInputs.Add(polygons.maxPriorityIndex);
    const auto addPoints = [this](const Vector2* points, int32_t count) {
        // The count goes before the points so that different groupings cannot read alike: polygons
        // of 3 and 4 points already differ from polygons of 4 and 3 at the first count.
        layInputs.Add(count);
        for (int32_t i = 0; i < count; ++i)
        {
            layInputs.Add(points[i].x);
            layInputs.Add(points[i].y);
        }
    };
    // Every field a writer or the rasterizer reads; the script name is the author's alone.
    for (int32_t type = 0; type < kWorldPolygonTypeCount; ++type)
    {
        const WorldPolygonInstances& instances = polygons.Instances(static_cast<WorldPolygonType>(type));
        layInputs.Add(instances.Count());
        for (const WorldPolygonInstance& instance : instances)
        {
            layInputs.Add(instance.position.x);
            layInputs.Add(instance.position.y);
            layInputs.Add(instance.yaw);
            layInputs.Add(instance.scale);
            layInputs.Add(instance.blocksLineOfSight ? 1 : 0);
            layInputs.Add(static_cast<int32_t>(instance.groundMaterialType));
            layInputs.Add(instance.priorityIndex);
            addPoints(instance.polygon.vertices.Begin(), instance.polygon.vertices.Count());
        }
    }
    layInputs.Add(skirtPolygons.Count());
    for (int32_t i = 0; i < skirtPolygons.Count(); ++i)
        addPoints(skirtPolygons[i].Begin(), skirtPolygons[i].Count());
}

template <typename Writer>
auto DetectGrid::PaintBothStates(const Writer& writer)
{
    // The returned function holds the writer by reference, so the writer must outlive it; callers
    // keep it in a local until rasterizing is done. Each painted tile also makes the cached
    // blocking checksum stale.
    return [this, &writer](const Point& tile) {
        isBlockingChecksumKnown = false;
        for (int32_t state = 0; state < kWorldDayNightStateCount; ++state)
            writer(blockingGrid, groundMaterialGrid, tile, state);
    };
}

void DetectGrid::LayGroundMaterials(const WorldPolygons& polygons)
{
    const int32_t minPriority = polygons.minPriorityIndex;
    const int32_t maxPriority = polygons.maxPriorityIndex;
    // With the range the wrong way round no ground polygon is laid, and every tile keeps the
    // default material.
    if (!ASSERT_AS(maxPriority >= minPriority, "maxPriority >= minPriority"))
        return;
    // Priority by priority, and in list order within one: walked over the instances' own priorities,
    // so that a range from a damaged file costs nothing.
    const WorldPolygonInstances& instances = polygons.Instances(WorldPolygonType::GroundMaterial);
    groundMaterialOrder.Clear();
    for (int32_t i = 0; i < instances.Count(); ++i)
    {
        const int32_t priority = instances[i].priorityIndex;
        // Instances whose priority lies outside the range are left out altogether, not moved to
        // its nearest end.
        if (priority >= minPriority && priority <= maxPriority)
            groundMaterialOrder.PushBack(i);
    }
    // Stability keeps list order among equal priorities: instances 0 to 3 with priorities 2, 1, 2,
    // 1 are painted in the order 1, 3, 0, 2.
    std::stable_sort(
        groundMaterialOrder.Begin(), groundMaterialOrder.Begin() + groundMaterialOrder.Count(),
        [&instances](int32_t a, int32_t b) { return instances[a].priorityIndex < instances[b].priorityIndex; });
    for (int32_t i = 0; i < groundMaterialOrder.Count(); ++i)
    {
        const WorldPolygonInstance& instance = instances[groundMaterialOrder[i]];
        const DetectGridGroundMaterialWriter writer(instance.groundMaterialType);
        rasterizer.RasterizeInstance(&instance, DetectGridRasterizer::TileTest::Centre, tileCounts,
                                     PaintBothStates(writer));
    }
}

void DetectGrid::BlockOutermostBorders()
{
    const DetectGridHardBlockerWriter writer;
    auto paint = PaintBothStates(writer);
    for (int32_t z = 0; z < tileCounts.height; ++z)
    {
        for (int32_t x = 0; x < tileCounts.width; ++x)
        {
            // The outer ring is blocked in both states whatever the polygons say. On a 5 by 4 map
            // that is 14 of the 20 tiles; a map only one or two tiles wide is blocked entirely.
            const bool isBorder = x == 0 || z == 0 || x == tileCounts.width - 1 || z == tileCounts.height - 1;
            if (!isBorder)
                continue;
            paint(Point(x, z));
        }
    }
}

void DetectGrid::BlockSkirt(const SkirtPolygons& skirtPolygons)
{
    const DetectGridHardBlockerWriter writer;
    for (int32_t i = 0; i < skirtPolygons.Count(); ++i)
    {
        const NavMesh::SkirtPolygon& skirt = skirtPolygons[i];
        // Skirt outlines are bare points, without the position, yaw and scale of a placed
        // instance, and so take the rasterizer's other entry.
        rasterizer.RasterizePoints(skirt.Begin(), skirt.Count(), DetectGridRasterizer::TileTest::AllCorners, tileCounts,
                                   PaintBothStates(writer));
    }
}

void DetectGrid::LayNavMeshBlockers(const WorldPolygons& polygons)
{
    const DetectGridHardBlockerWriter writer;
    for (const WorldPolygonInstance& instance : polygons.Instances(WorldPolygonType::NavMeshBlocker))
    {
        // Such a blocker leaves the sight layers as they are.
        if (!instance.blocksLineOfSight)
            continue;
        rasterizer.RasterizeInstance(&instance, DetectGridRasterizer::TileTest::AllCorners, tileCounts,
                                     PaintBothStates(writer));
    }
}

void DetectGrid::LayGrass(const WorldPolygons& polygons)
{
    // Needed even when there is no grass: the fill that starts a lay and the night grass below
    // both change the layer without going through PaintBothStates.
    isBlockingChecksumKnown = false;
    const WorldPolygonInstances& permanent = polygons.Instances(WorldPolygonType::PermanentGrass);
    {
        ProfilerScope scope("UpdatePermanentGrass");
        for (int32_t i = 0; i < permanent.Count(); ++i)
        {
            // The list position becomes the patch number. Sight through grass compares only this
            // number, so two instances that touch or overlap still count as separate patches.
            const DetectGridGrassWriter writer(BlockingState::kPermanentGrass, i);
            rasterizer.RasterizeInstance(&permanent[i], DetectGridRasterizer::TileTest::Centre, tileCounts,
                                         PaintBothStates(writer));
        }
    }
    ProfilerScope scope("UpdateNightGrass");
    const WorldPolygonInstances& night = polygons.Instances(WorldPolygonType::NightGrass);
    const int32_t nightIndex = DayNightIndex(WorldDayNightState::Night);
    for (int32_t j = 0; j < night.Count(); ++j)
    {
        // Numbering goes on after the permanent patches so that no two patches share an index:
        // with 3 permanent ones, the first night patch is 3.
        const DetectGridGrassWriter writer(BlockingState::kNightGrass, permanent.Count() + j);
        // Paints the night slot alone. By day the tile keeps what the earlier steps left there.
        rasterizer.RasterizeInstance(
            &night[j], DetectGridRasterizer::TileTest::Centre, tileCounts,
            [&](const Point& tile) { writer(blockingGrid, groundMaterialGrid, tile, nightIndex); });
    }
}

void DetectGrid::ReleaseVision()
{
    // The record goes together with the bitmaps; otherwise the next lay of an equal layer would
    // believe that it still had vision.
    visionBlocking.Clear();
    for (int32_t i = 0; i < visionGrid.ElementCount(); ++i)
        visionGrid[i].ReleaseVision(visionGridPool);
}

void DetectGrid::CalculateVision(WorldDayNightState state)
{
    // The layer is a copy made for this one pass, so the blocking grid has to be finished before
    // the call.
    const DetectBlockingLayer layer(*this, DayNightIndex(state));
    // A layer that could not be copied was reported; its tiles trace nothing.
    if (!(layer.TileCounts() == visionGrid.GetSize()))
        return;
    const int32_t count = visionGrid.ElementCount();
    for (int32_t i = 0; i < count; ++i)
        visionGrid[i].CalculateVision(state, layer, i, visionPaths, visionGridPool);
}

int32_t DetectGrid::GetTileIndex(const Vector3& position) const
{
    // Compared as floats first: a far position never becomes an integer it does not fit. A value is
    // at least 0 and below a whole bound exactly when its floor is, and the floor of a value that is
    // not negative is its truncation.
    const float x = position.x;
    const float z = position.z;
    // Negated as a whole so that a coordinate that is not a number also gives -1. On a map 10
    // wide, (3.7, 2.2) is tile 3 + 2 * 10 = 23, while x = -0.5 is refused instead of being
    // truncated to 0.
    if (!(x >= 0.0f && z >= 0.0f && x < static_cast<float>(tileCounts.width) &&
          z < static_cast<float>(tileCounts.height)))
        return -1;
    return static_cast<int32_t>(x) + static_cast<int32_t>(z) * tileCounts.width;
}

bool DetectGrid::IsInside(const Point& tile) const
{
    return tile.x >= 0 && tile.y >= 0 && tile.x < tileCounts.width && tile.y < tileCounts.height;
}

void DetectGrid::IncrementUnitDetectRefCount(int32_t teamIndex, const DetectRange* range, int32_t tileIndex,
                                             WorldDayNightState state, DetectType type)
{
    ChangeUnitDetectRefCount(teamIndex, range, tileIndex, state, type, 1);
}

// Must repeat the arguments of the matching increment, with the same vision and the same day/night
// state of the world. The tiles are worked out again and not remembered, so any difference can
// leave counts behind or take away counts that were never added.
void DetectGrid::DecrementUnitDetectRefCount(int32_t teamIndex, const DetectRange* range, int32_t tileIndex,
                                             WorldDayNightState state, DetectType type)
{
    ChangeUnitDetectRefCount(teamIndex, range, tileIndex, state, type, -1);
}

void DetectGrid::ChangeUnitDetectRefCount(int32_t teamIndex, const DetectRange* range, int32_t tileIndex,
                                          WorldDayNightState state, DetectType type, int32_t delta)
{
    if (!ASSERT_AS(tileIndex != -1, "tileIndex != -1") ||
        !ASSERT(tileIndex >= 0 && tileIndex < blockingGrid.ElementCount()))
        return;
    if (!ASSERT_AS(IsSideTeamIndex(teamIndex), "teamIndex >= -1 && teamIndex < MaxTeamCount"))
        return;
    // A viewer without a range counts nothing, and unlike a bad tile or team this is not reported.
    if (range == nullptr || !range->HasRows())
        return;
    const int32_t stateIndex = DayNightIndex(state);
    switch (type)
    {
    case DetectType::WithLOS:
        // Only a report: the walk goes on with the range it was given.
        ASSERT_AS(range->Radius() <= visionRange.Radius(), "detectRange.Radius() <= visionDetectRange.Radius()");
        break;
    case DetectType::WithoutLOS:
    case DetectType::WithoutLOSOrGrass:
        break;
    default:
        ASSERT(false);
        return;
    }
    const Point source = Point::FromGridIndex(tileCounts, tileIndex);
    const DetectVision& vision = visionGrid[tileIndex];
    // Two states are in play: sight follows the world's current state, while the grass test below
    // uses the state passed in.
    const WorldDayNightState visionState = CurrentDayNightState();
    const int32_t sourceGrassIndex = blockingGrid[tileIndex][stateIndex].grassIndex;
    // Rows are offsets from the source. With the source at (5, 5), a row with y = -1, startX = -2
    // and count = 5 covers x from 3 to 7 at z = 4.
    for (const DetectRangeRow& row : range->Rows())
    {
        const int32_t z = source.y + row.y;
        if (z < 0 || z >= tileCounts.height)
            continue;
        for (int32_t k = 0; k < row.count; ++k)
        {
            const Point target(source.x + row.startX + k, z);
            // Without this test a tile left of the map would wrap: x = -1 in row 4 of a map 10
            // wide gives index 39, the last tile of row 3.
            if (target.x < 0 || target.x >= tileCounts.width)
                continue;
            const int32_t targetIndex = target.x + z * tileCounts.width;
            if (type == DetectType::WithLOS && !vision.IsVisible(target, visionState))
                continue;
            if (type == DetectType::WithoutLOS)
            {
                const int32_t targetGrassIndex = blockingGrid[targetIndex][stateIndex].grassIndex;
                // Open tiles and the source's own patch count. A source outside grass has index
                // -1, so for it every grass tile is left out.
                if (targetGrassIndex != -1 && targetGrassIndex != sourceGrassIndex)
                    continue;
            }
            CountTile(teamIndex, targetIndex, delta);
        }
    }
}

// Ends with the same counts as withdrawing the old area and then adding the new one, but changes
// only the tiles that lie in exactly one of them. The two areas are walked together, row by row,
// over the rows either of them covers.
void DetectGrid::MoveUnitDetectRefCount(int32_t teamIndex, const DetectRange* oldRange, int32_t oldTileIndex,
                                        WorldDayNightState oldState, const DetectRange* newRange, int32_t newTileIndex,
                                        WorldDayNightState newState, DetectType type)
{
    const int32_t tileCount = blockingGrid.ElementCount();
    // A range with a row per offset from -radius to radius, within the vision bitmaps, about a tile
    // of the grid.
    const auto isWalkable = [&](const DetectRange* range, int32_t tileIndex) {
        return range != nullptr && range->Radius() >= 0 && range->Radius() <= visionRange.Radius() &&
               range->Rows().Count() == 2 * range->Radius() + 1 && tileIndex >= 0 && tileIndex < tileCount;
    };
    const bool isKnownType =
        type == DetectType::WithLOS || type == DetectType::WithoutLOS || type == DetectType::WithoutLOSOrGrass;
    const bool isWalked = IsSideTeamIndex(teamIndex) && isKnownType && isWalkable(oldRange, oldTileIndex) &&
                          isWalkable(newRange, newTileIndex);
    // Index 0 merely stands in when the move is not walked, so that no invalid index is turned
    // into a point; the result is then not used.
    const Point oldSource = Point::FromGridIndex(tileCounts, isWalked ? oldTileIndex : 0);
    const Point newSource = Point::FromGridIndex(tileCounts, isWalked ? newTileIndex : 0);
    // Areas of radius 8 and 6 reach 14 tiles in all. Sources 15 apart on either axis cannot share
    // a tile, so there is nothing to save.
    const int32_t reach = isWalked ? oldRange->Radius() + newRange->Radius() : 0;
    // Areas that do not meet, and anything either would report, go tile by tile as they are
    // withdrawn and added.
    if (!isWalked || std::abs(oldSource.x - newSource.x) > reach || std::abs(oldSource.y - newSource.y) > reach)
    {
        // The two halves are checked separately: a bad old tile or range is reported or skipped,
        // and the new area is still counted, and the other way round.
        ChangeUnitDetectRefCount(teamIndex, oldRange, oldTileIndex, oldState, type, -1);
        ChangeUnitDetectRefCount(teamIndex, newRange, newTileIndex, newState, type, 1);
        return;
    }
    // Each area's tiles are those ChangeUnitDetectRefCount counts: in sight of the source in the
    // world's current state, outside another grass patch, or all.
    struct Area
    {
        Point source;
        int32_t radius = 0;
        const DetectRangeRow* rows = nullptr;
        const uint8_t* seen = nullptr;
        Point offset;
        int32_t stateIndex = 0;
        int32_t sourceGrassIndex = -1;
        // The row's tiles on the grid, [first, end), and the cell of its tile x = 0 in seen.
        int32_t first = 0;
        int32_t end = 0;
        int32_t seenRow = -1;
    };
    const WorldDayNightState visionState = CurrentDayNightState();
    const auto areaOf = [&](const DetectRange& range, int32_t tileIndex, const Point& source,
                            WorldDayNightState state) {
        Area area;
        area.source = source;
        area.radius = range.Radius();
        area.rows = range.Rows().Begin();
        area.stateIndex = DayNightIndex(state);
        area.sourceGrassIndex = blockingGrid[tileIndex][area.stateIndex].grassIndex;
        if (type == DetectType::WithLOS)
        {
            const DetectVision& vision = visionGrid[tileIndex];
            // May be null, in which case seenRow stays -1 for every row and the area counts no
            // tile.
            area.seen = vision.SeenBitmap(visionState);
            area.offset = vision.Offset();
        }
        return area;
    };
    Area areas[2] = {areaOf(*oldRange, oldTileIndex, oldSource, oldState),
                     areaOf(*newRange, newTileIndex, newSource, newState)};
    // Relies on first, end and seenRow, which belong to a single row, so it may be called only
    // after the loop below has set them for the current z.
    const auto counts = [&](const Area& area, int32_t x, int32_t tileIndex) {
        if (x < area.first || x >= area.end)
            return false;
        switch (type)
        {
        case DetectType::WithLOS:
        {
            // Adding the offset turns a map coordinate into a bitmap cell. Cells beyond the
            // bitmap's side count as not seen.
            const int32_t cellX = x + area.offset.x;
            return area.seenRow != -1 && cellX >= 0 && cellX < DetectVision::kBitmapSide &&
                   area.seen[area.seenRow + cellX] != 0;
        }
        case DetectType::WithoutLOS:
        {
            const int32_t grassIndex = blockingGrid[tileIndex][area.stateIndex].grassIndex;
            return grassIndex == -1 || grassIndex == area.sourceGrassIndex;
        }
        // Only WithoutLOSOrGrass gets here, as other values were sent to the fallback above.
        default:
            return true;
        }
    };
    const bool isFollowed = IsOverlayFollowing(teamIndex);
    const DynamicGrid<int32_t>& refCounts = refCountGrids[teamIndex + 1];
    const int32_t firstZ = std::max(0, std::min(oldSource.y - areas[0].radius, newSource.y - areas[1].radius));
    const int32_t lastZ =
        std::min(tileCounts.height - 1, std::max(oldSource.y + areas[0].radius, newSource.y + areas[1].radius));
    for (int32_t z = firstZ; z <= lastZ; ++z)
    {
        // Starts as an empty span, which each area then widens. If neither area has tiles on this
        // row, first stays at the width and end at 0, and nothing is walked.
        int32_t first = tileCounts.width;
        int32_t end = 0;
        for (Area& area : areas)
        {
            // The areas are reused from row to row. A row outside the radius must be left with an
            // empty span, or the previous row's tiles would be counted again.
            area.first = 0;
            area.end = 0;
            area.seenRow = -1;
            const int32_t dy = z - area.source.y;
            if (dy < -area.radius || dy > area.radius)
                continue;
            // Rows are stored from -radius upwards, so for radius 3 the offset -3 is row 0 and +3
            // is row 6. isWalkable made sure that all 2 * radius + 1 of them exist.
            const DetectRangeRow& row = area.rows[dy + area.radius];
            area.first = std::max(0, area.source.x + row.startX);
            area.end = std::min(tileCounts.width, area.source.x + row.startX + row.count);
            const int32_t cellY = z + area.offset.y;
            if (area.seen != nullptr && cellY >= 0 && cellY < DetectVision::kBitmapSide)
                area.seenRow = cellY * DetectVision::kBitmapSide;
            // A row wholly off the map ends up with first at or beyond end, and must not stretch
            // the common span.
            if (area.first < area.end)
            {
                first = std::min(first, area.first);
                end = std::max(end, area.end);
            }
        }
        const auto moveTiles = [&](int32_t from, int32_t to) {
            for (int32_t x = from; x < to; ++x)
            {
                const int32_t tileIndex = x + z * tileCounts.width;
                const bool wasCounted = counts(areas[0], x, tileIndex);
                const bool isCounted = counts(areas[1], x, tileIndex);
                if (wasCounted != isCounted)
                    CountTile(teamIndex, tileIndex, isCounted ? 1 : -1);
                else if (wasCounted && isFollowed && refCounts[tileIndex] == 1)
                    // Withdrawn and added again, the tile would have left and rejoined the side's sight.
                    world->GetWorldClient()->GetDetectOverlay().UpdateNextAlphaAtTexelCoord(tileIndex, teamIndex);
            }
        };
        // Where both areas' rows lie on the row in sight of both sources, the two bitmaps are
        // compared a run of eight cells at a time: a run equal in both changes no count, and
        // without an overlay to hear of the tiles it rejoins it is passed over whole.
        const int32_t bothFirst = std::max(areas[0].first, areas[1].first);
        const int32_t bothEnd = std::min(areas[0].end, areas[1].end);
        if (type != DetectType::WithLOS || isFollowed || areas[0].seenRow == -1 || areas[1].seenRow == -1 ||
            bothFirst >= bothEnd)
        {
            // Walks the common span in one go, including any gap between the two rows, where
            // counts is false for both areas and nothing changes.
            moveTiles(first, end);
            continue;
        }
        // The tiles ahead of the shared part belong to one area at most and are settled one by
        // one.
        moveTiles(first, bothFirst);
        int32_t x = bothFirst;
        constexpr int32_t kRun = static_cast<int32_t>(sizeof(uint64_t));
        // For a shared part of 20 tiles this makes two runs of 8 and leaves 4 for the call after
        // the loop.
        for (; x + kRun <= bothEnd; x += kRun)
        {
            const int32_t oldCell = x + areas[0].offset.x;
            const int32_t newCell = x + areas[1].offset.x;
            // A run that crosses the edge of either bitmap would read cells of another row or past
            // the end, so it is left to the per-tile test, which checks each cell.
            if (oldCell < 0 || oldCell + kRun > DetectVision::kBitmapSide || newCell < 0 ||
                newCell + kRun > DetectVision::kBitmapSide)
            {
                moveTiles(x, x + kRun);
                continue;
            }
            uint64_t oldRun = 0;
            uint64_t newRun = 0;
            // Copied out because a run can start at any byte, where reading it directly as a
            // 64-bit value could be misaligned.
            std::memcpy(&oldRun, areas[0].seen + areas[0].seenRow + oldCell, sizeof(oldRun));
            std::memcpy(&newRun, areas[1].seen + areas[1].seenRow + newCell, sizeof(newRun));
            // Unequal bytes only make the run a candidate: moveTiles looks at each tile again and
            // changes those seen from exactly one source.
            if (oldRun != newRun)
                moveTiles(x, x + kRun);
        }
        // First the remainder shorter than a run, then the tiles after the shared part.
        moveTiles(x, bothEnd);
        moveTiles(bothEnd, end);
    }
}

// Adding and withdrawing viewers both end here. A count changed elsewhere would leave refCountSum,
// and with it the checksum, out of step.
void DetectGrid::CountTile(int32_t teamIndex, int32_t tileIndex, int32_t delta)
{
    int32_t& count = refCountGrids[teamIndex + 1][tileIndex];
    const int32_t nextRefCount = count + delta;
    // An unbalanced withdrawal is kept as it is, so that the matching addition balances it again.
    ASSERT_AS(nextRefCount >= 0, "nextRefCount >= 0");
    const bool wasDetected = count > 0;
    count = nextRefCount;
    // A delta of -1 becomes 2^32 - 1, and adding that wraps round to a subtraction of 1.
    refCountSum += static_cast<uint32_t>(delta);
    // The overlay hears only of tiles that enter or leave sight: 0 to 1 and 1 to 0, but not 1 to
    // 2. It is told after the new count is stored.
    if (wasDetected != (nextRefCount > 0) && IsOverlayFollowing(teamIndex))
        world->GetWorldClient()->GetDetectOverlay().UpdateNextAlphaAtTexelCoord(tileIndex, teamIndex);
}

bool DetectGrid::IsOverlayFollowing(int32_t teamIndex) const
{
    // CountTile and the move use world and its client without a further test once this has
    // returned true, so both must be checked here.
    if (world == nullptr)
        return false;
    WorldClientRoles* client = world->GetWorldClient();
    return client != nullptr && client->GetActivePlayer().PlayerIndex() != -1 &&
           client->GetActivePlayer().TeamIndex() == teamIndex;
}

WorldDayNightState DetectGrid::CurrentDayNightState() const
{
    return world != nullptr ? world->GetDayNightState() : WorldDayNightState::Invalid;
}

bool DetectGrid::IsTileDetectedByTeam(int32_t tileIndex, int32_t teamIndex) const
{
    // Asked before the arguments are checked, so with the switch on even tile -1 counts as
    // detected.
    if (world != nullptr && world->GetDebugWorldState().ignoreSimulationDetection)
        return true;
    // Only -1 is caught. Any other index must already lie inside the grid.
    if (!ASSERT_AS(tileIndex != -1, "tileIndex != -1") || !ASSERT(IsSideTeamIndex(teamIndex)))
        return false;
    return refCountGrids[teamIndex + 1][tileIndex] > 0;
}

bool DetectGrid::IsAnyTileInRectDetected(const Point& min, const Point& max, int32_t teamIndex) const
{
    Point first;
    Point last;
    // Comes before the debug switch, so a rectangle wholly off the map is not detected even while
    // detection is ignored.
    if (!ClipRect(tileCounts, min, max, first, last))
        return false;
    const int32_t firstX = first.x;
    const int32_t firstZ = first.y;
    const int32_t lastX = last.x;
    const int32_t lastZ = last.y;
    // The answer of IsTileDetectedByTeam for each tile: every tile while detection is ignored, none
    // for a side the grid does not count (reported for each tile).
    if (world != nullptr && world->GetDebugWorldState().ignoreSimulationDetection)
        return true;
    if (!IsSideTeamIndex(teamIndex))
    {
        for (int32_t z = firstZ; z <= lastZ; ++z)
        {
            // Called for its reports alone; the answer is dropped.
            for (int32_t x = firstX; x <= lastX; ++x)
                IsTileDetectedByTeam(x + z * tileCounts.width, teamIndex);
        }
        return false;
    }
    const int32_t* counts = refCountGrids[teamIndex + 1].Cells();
    for (int32_t z = firstZ; z <= lastZ; ++z)
    {
        const int32_t* row = counts + z * tileCounts.width;
        for (int32_t x = firstX; x <= lastX; ++x)
        {
            if (row[x] > 0)
                return true;
        }
    }
    return false;
}

void DetectGrid::GetTileRect(const Vector3& position, float radius, Point& min, Point& max)
{
    ASSERT_AS(radius >= 0.f, "radius >= 0.f");
    // Clamped as floats: a far position gives a rectangle off every grid, never an overflow. The
    // bounds are whole, so a value lies beyond one exactly when its floor does; within them the
    // truncation fits, is exact for a value of 2^23 or more (already whole), and steps down by one
    // below a negative value with a fraction: the floor without a library call.
    const auto tileOf = [](float value) {
        // Negated so that a value that is not a number ends here too and is never cast.
        if (!(value > -1.0e9f))
            return -1000000000;
        if (value > 1.0e9f)
            return 1000000000;
        const int32_t truncated = static_cast<int32_t>(value);
        // For -2.5 the cast gives -2, which is greater, so the result is -3. For 2.5 it gives 2
        // and stays.
        return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
    };
    // Both corners are inclusive and z goes into y: x = 5.2 with radius 1.5 spans 3.7 to 6.7,
    // which is tiles 3 to 6.
    min = Point(tileOf(position.x - radius), tileOf(position.z - radius));
    max = Point(tileOf(position.x + radius), tileOf(position.z + radius));
}

bool DetectGrid::IsRectAllGrass(const Point& min, const Point& max, WorldDayNightState state) const
{
    const int32_t stateIndex = DayNightIndex(state);
    Point first;
    Point last;
    // Only the part on the map is judged, so a rectangle hanging over the edge can still be all
    // grass; one wholly outside is not.
    if (!ClipRect(tileCounts, min, max, first, last))
        return false;
    for (int32_t z = first.y; z <= last.y; ++z)
    {
        for (int32_t x = first.x; x <= last.x; ++x)
        {
            if (!blockingGrid[x + z * tileCounts.width][stateIndex].HasGrass())
                return false;
        }
    }
    return true;
}

bool DetectGrid::IsPositionInGrass(const Vector3& position, WorldDayNightState state) const
{
    // A rectangle of radius 0 is the one tile of the floors, inside the grid exactly when the
    // position's tile is.
    const int32_t tileIndex = GetTileIndex(position);
    return tileIndex != -1 && blockingGrid[tileIndex][DayNightIndex(state)].HasGrass();
}

bool DetectGrid::IsUnitInGrass(const IUnit& unit, WorldDayNightState state) const
{
    return IsPositionInGrass(unit.basis.Basis().position, state);
}

int32_t DetectGrid::GetGrassIndexInRadius(const Vector3& position, float radius, WorldDayNightState state) const
{
    Point min;
    Point max;
    GetTileRect(position, radius, min, max);
    const int32_t stateIndex = DayNightIndex(state);
    // Searches the square around the position, not a circle. Columns come first, so among several
    // patches the one at the lowest x wins, then the lowest z; swapping the loops would change the
    // answer.
    for (int32_t x = std::max(min.x, 0); x <= std::min(max.x, tileCounts.width - 1); ++x)
    {
        for (int32_t z = std::max(min.y, 0); z <= std::min(max.y, tileCounts.height - 1); ++z)
        {
            const int32_t grassIndex = blockingGrid[x + z * tileCounts.width][stateIndex].grassIndex;
            if (grassIndex != -1)
                return grassIndex;
        }
    }
    return -1;
}

int32_t DetectGrid::GetUnitGrassIndex(const IUnit& unit, WorldDayNightState state) const
{
    // Radius 0 narrows the search to the tile under the unit, and off the map the result is -1.
    return GetGrassIndexInRadius(unit.basis.Basis().position, 0.0f, state);
}

bool DetectGrid::IsUnitDetectedBy(const Entity* detectorUnit, const Entity* unit)
{
    if (!ASSERT_AS(detectorUnit != NULL, "detectorUnit != NULL") || detectorUnit->IUnit() == nullptr)
        return false;
    // Asks for the detector's whole team; its own range and position play no part. The answer is
    // the flag held by the unit, not the grid's counts.
    return IsUnitDetectedByTeam(unit, detectorUnit->IUnit()->ownership.TeamIndex());
}

bool DetectGrid::IsDetectedByTeam(const Entity* unit, int32_t teamIndex)
{
    return IsUnitDetectedByTeam(unit, teamIndex);
}

bool DetectGrid::IsDetectedByTeamEntity(const Entity* unit, const Entity* team)
{
    // Without a team entity the question is put for side -1, which is a valid side, and does not
    // fail.
    const int32_t teamIndex = team != nullptr && team->ITeam() != nullptr ? team->ITeam()->teamIndex : -1;
    return IsUnitDetectedByTeam(unit, teamIndex);
}

bool DetectGrid::IsDetectedByAnyTeamOtherThan(const Entity* unit, int32_t teamIndex)
{
    return IsUnitDetectedByTeam(unit, teamIndex == 0 ? 1 : 0);
}

const BlockingState& DetectGrid::BlockingAt(const Point& tile, int32_t stateIndex) const
{
    return blockingGrid[tile.x + tile.y * tileCounts.width][stateIndex];
}

// The index is not checked: callers must sort out the -1 of GetTileIndex first.
const BlockingState& DetectGrid::GetBlockingState(int32_t tileIndex, WorldDayNightState state) const
{
    return blockingGrid[tileIndex][DayNightIndex(state)];
}

WorldGroundMaterialType DetectGrid::GetGroundMaterial(int32_t tileIndex, WorldDayNightState state) const
{
    return groundMaterialGrid[tileIndex][DayNightIndex(state)];
}

const DetectVision& DetectGrid::GetVision(int32_t tileIndex) const
{
    return visionGrid[tileIndex];
}

int32_t DetectGrid::GetRefCount(int32_t teamIndex, int32_t tileIndex) const
{
    // The raw count is returned, without regard to the debug switch that IsTileDetectedByTeam
    // obeys.
    if (!ASSERT(IsSideTeamIndex(teamIndex)))
        return 0;
    return refCountGrids[teamIndex + 1][tileIndex];
}

void DetectGrid::GetDebugViewTiles(DetectGridDebugView view, int32_t teamIndex, const Vector3& position,
                                   DynamicVector<Point>& tiles) const
{
    tiles.Clear();
    const WorldDayNightState state = CurrentDayNightState();
    if (view == DetectGridDebugView::showDetectGridVisionCache)
    {
        // Position matters to this view alone: it shows what is seen from that one tile, while the
        // others go through the whole map.
        const int32_t tileIndex = GetTileIndex(position);
        if (tileIndex == -1)
            return;
        const DetectVision& vision = visionGrid[tileIndex];
        const Point centre = Point::FromGridIndex(tileCounts, tileIndex);
        for (int32_t y = 0; y < DetectVision::kBitmapSide; ++y)
        {
            for (int32_t x = 0; x < DetectVision::kBitmapSide; ++x)
            {
                // The middle cell of the bitmap is the tile itself: with a radius of 8, cell 0 is
                // 8 tiles to the left of it and cell 16 is 8 to the right.
                const Point tile(centre.x + x - kMaxDetectVisionRadius, centre.y + y - kMaxDetectVisionRadius);
                if (vision.IsVisible(tile, state))
                    tiles.PushBack(tile);
            }
        }
        return;
    }
    for (int32_t i = 0; i < blockingGrid.ElementCount(); ++i)
    {
        bool isDrawn = false;
        switch (view)
        {
        case DetectGridDebugView::showDetectGridBlockingState:
            isDrawn = GetBlockingState(i, state).isBlocking;
            break;
        case DetectGridDebugView::showDetectGridIsDetected:
            // An index that is no side draws nothing, and the test also keeps it from being used
            // as a slot.
            isDrawn = IsSideTeamIndex(teamIndex) && refCountGrids[teamIndex + 1][i] > 0;
            break;
        case DetectGridDebugView::showDetectGridGroundMaterialType:
            isDrawn = GetGroundMaterial(i, state) != WorldGroundMaterialType::Invalid;
            break;
        default:
            ASSERT(false);
            return;
        }
        if (isDrawn)
            tiles.PushBack(Point::FromGridIndex(tileCounts, i));
    }
}

void DetectGrid::RenderDebug(DetectGridDebugView view, int32_t teamIndex, const Vector3& position,
                             const Color& color) const
{
    if (g_prim3DTri == nullptr)
        return;
    // One colour per ground material, in the order of their values.
    static const Color kMaterialColors[kWorldGroundMaterialTypeCount] = {
        Color(0.55f, 0.40f, 0.25f, 0.35f), Color(0.05f, 0.35f, 0.10f, 0.35f), Color(0.30f, 0.80f, 0.20f, 0.35f),
        Color(0.45f, 0.60f, 0.30f, 0.35f), Color(0.35f, 0.25f, 0.15f, 0.35f), Color(0.10f, 0.20f, 0.45f, 0.35f),
        Color(0.85f, 0.75f, 0.50f, 0.35f), Color(0.40f, 0.70f, 0.90f, 0.35f), Color(0.60f, 0.90f, 0.40f, 0.35f),
        Color(0.60f, 0.60f, 0.60f, 0.35f), Color(0.10f, 0.30f, 0.90f, 0.35f), Color(0.60f, 0.40f, 0.20f, 0.35f)};
    DynamicVector<Point> tiles;
    GetDebugViewTiles(view, teamIndex, position, tiles);
    // Joins a batch that is already open. Only a batch started here is stopped at the end, so the
    // caller's own drawing can go on.
    const bool isStarted = !g_prim3DTri->IsRendering();
    if (isStarted)
        g_prim3DTri->StartRendering(g_shaderSystem != nullptr ? g_shaderSystem->GetShader(ShaderId::Prim3DTri)
                                                              : nullptr,
                                    ShaderTechnique::Render);
    const WorldDayNightState state = CurrentDayNightState();
    const TerrainSurface* surface = world != nullptr ? &world->GetTerrainSurface() : nullptr;
    // Lifted off the ground so that the quads do not flicker into it.
    constexpr float kLift = 0.05f;
    for (const Point& tile : tiles)
    {
        Color tileColor = color;
        // The inside test guards the index computed from the tile. A material without a colour of
        // its own keeps the colour passed in.
        if (view == DetectGridDebugView::showDetectGridGroundMaterialType && IsInside(tile))
        {
            const int32_t material = static_cast<int32_t>(GetGroundMaterial(tile.x + tile.y * tileCounts.width, state));
            if (material >= 0 && material < kWorldGroundMaterialTypeCount)
                tileColor = kMaterialColors[material];
        }
        Vector3 corners[4];
        const float xs[4] = {0.0f, 1.0f, 1.0f, 0.0f};
        const float zs[4] = {0.0f, 0.0f, 1.0f, 1.0f};
        for (int32_t k = 0; k < 4; ++k)
        {
            // A tile covers one unit from its own coordinates, so tile (3, 2) is the square from
            // (3, 2) to (4, 3).
            const float x = static_cast<float>(tile.x) + xs[k];
            const float z = static_cast<float>(tile.y) + zs[k];
            // Each corner takes its own terrain height, so the quad follows a slope. Without a
            // world it lies flat at the lift.
            corners[k] = Vector3(x, (surface != nullptr ? surface->GetHeight(x, z) : 0.0f) + kLift, z);
        }
        g_prim3DTri->AddTriangle(corners[0], corners[1], corners[2], tileColor);
        g_prim3DTri->AddTriangle(corners[0], corners[2], corners[3], tileColor);
    }
    if (isStarted)
        g_prim3DTri->StopRendering();
}

// Nothing is stored by either call: the layers come from the polygons, and the counts have to be
// built up by adding the viewers.
void DetectGrid::Read(Archive&)
{
}

void DetectGrid::Write(Archive&)
{
}

void DetectGrid::GetChecksum(int32_t& checksum) const
{
    // The blocking part takes a walk over the whole map, so it is kept until a paint, Setup or
    // Teardown marks it stale. The count part is already up to date through CountTile.
    if (!isBlockingChecksumKnown)
    {
        blockingChecksum = 0;
        for (int32_t i = 0; i < blockingGrid.ElementCount(); ++i)
        {
            const BlockingStates& states = blockingGrid[i];
            for (int32_t state = 0; state < kWorldDayNightStateCount; ++state)
                blockingChecksum += ContainerChecksumTerm(state, states[state]);
        }
        isBlockingChecksumKnown = true;
    }
    // Replaces the value passed in instead of adding to it. Both parts are unsigned, so overflow
    // wraps the same way everywhere.
    checksum = static_cast<int32_t>(refCountSum + blockingChecksum);
}

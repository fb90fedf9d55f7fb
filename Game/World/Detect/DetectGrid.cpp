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
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"

#include <algorithm>

namespace
{
bool IsSideTeamIndex(int32_t teamIndex)
{
    return teamIndex >= -1 && teamIndex < DetectGrid::kSideCount - 1;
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
    visionPaths.Build(visionRange);
}

DetectGrid::~DetectGrid()
{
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
    refCountSum = 0;
    isBlockingChecksumKnown = false;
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
    ReleaseVision();
    visionGrid.SetSize(tileCounts);
    // No map needs more than a day and a night bitmap per tile: a small map (or a load that fails
    // early) does not reserve the whole block.
    const int64_t neededCount = 2 * static_cast<int64_t>(visionGrid.ElementCount());
    const uint32_t poolCount =
        neededCount < kVisionPoolCount ? static_cast<uint32_t>(neededCount > 0 ? neededCount : 1) : kVisionPoolCount;
    visionGridPool.Setup(DetectVision::kBitmapSize, poolCount);
}

void DetectGrid::Teardown()
{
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
    wereLayersKept = layInputs.IsEqual(laidInputs);
    if (!wereLayersKept)
    {
        laidInputs.Clear();
        rasterizer.ResetRefusedCount();
        BlockingStates open;
        open[0] = BlockingState::Open();
        open[1] = BlockingState::Open();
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
    if (!isVisionHeld)
    {
        {
            ProfilerScope stepScope("CalculateVision");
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
            if (isWhole)
                DetectVisionCache::Shared().Keep(blockingGrid, visionGrid);
        }
        if (isWhole)
            visionBlocking.AppendCount(blockingGrid.Cells(), tileCount);
    }
    OUTPUT_PRINT("DetectGrid : CreateBlockingStateAndGroundMaterialAndDetectGrids { ElapsedTime:%.2f }",
                 static_cast<double>(RealTime::GetSeconds() - startTime));
}

void DetectGrid::GatherLayInputs(const WorldPolygons& polygons, const SkirtPolygons& skirtPolygons,
                                 WorldGroundMaterialType defaultGroundMaterial)
{
    layInputs.Clear();
    layInputs.Add(tileCounts.width);
    layInputs.Add(tileCounts.height);
    layInputs.Add(static_cast<int32_t>(defaultGroundMaterial));
    layInputs.Add(polygons.minPriorityIndex);
    layInputs.Add(polygons.maxPriorityIndex);
    const auto addPoints = [this](const Vector2* points, int32_t count) {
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
    if (!ASSERT_AS(maxPriority >= minPriority, "maxPriority >= minPriority"))
        return;
    // Priority by priority, and in list order within one: walked over the instances' own priorities,
    // so that a range from a damaged file costs nothing.
    const WorldPolygonInstances& instances = polygons.Instances(WorldPolygonType::GroundMaterial);
    groundMaterialOrder.Clear();
    for (int32_t i = 0; i < instances.Count(); ++i)
    {
        const int32_t priority = instances[i].priorityIndex;
        if (priority >= minPriority && priority <= maxPriority)
            groundMaterialOrder.PushBack(i);
    }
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
        rasterizer.RasterizePoints(skirt.Begin(), skirt.Count(), DetectGridRasterizer::TileTest::AllCorners, tileCounts,
                                   PaintBothStates(writer));
    }
}

void DetectGrid::LayNavMeshBlockers(const WorldPolygons& polygons)
{
    const DetectGridHardBlockerWriter writer;
    for (const WorldPolygonInstance& instance : polygons.Instances(WorldPolygonType::NavMeshBlocker))
    {
        if (!instance.blocksLineOfSight)
            continue;
        rasterizer.RasterizeInstance(&instance, DetectGridRasterizer::TileTest::AllCorners, tileCounts,
                                     PaintBothStates(writer));
    }
}

void DetectGrid::LayGrass(const WorldPolygons& polygons)
{
    isBlockingChecksumKnown = false;
    const WorldPolygonInstances& permanent = polygons.Instances(WorldPolygonType::PermanentGrass);
    {
        ProfilerScope scope("UpdatePermanentGrass");
        for (int32_t i = 0; i < permanent.Count(); ++i)
        {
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
        const DetectGridGrassWriter writer(BlockingState::kNightGrass, permanent.Count() + j);
        rasterizer.RasterizeInstance(
            &night[j], DetectGridRasterizer::TileTest::Centre, tileCounts,
            [&](const Point& tile) { writer(blockingGrid, groundMaterialGrid, tile, nightIndex); });
    }
}

void DetectGrid::ReleaseVision()
{
    visionBlocking.Clear();
    for (int32_t i = 0; i < visionGrid.ElementCount(); ++i)
        visionGrid[i].ReleaseVision(visionGridPool);
}

void DetectGrid::CalculateVision(WorldDayNightState state)
{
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
    const float x = Floor(position.x);
    const float z = Floor(position.z);
    // Compared as floats first: a far position never becomes an integer it does not fit.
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
    if (range == nullptr || !range->HasRows())
        return;
    const int32_t stateIndex = DayNightIndex(state);
    switch (type)
    {
    case DetectType::WithLOS:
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
    const WorldDayNightState visionState = CurrentDayNightState();
    const int32_t sourceGrassIndex = blockingGrid[tileIndex][stateIndex].grassIndex;
    for (const DetectRangeRow& row : range->Rows())
    {
        const int32_t z = source.y + row.y;
        if (z < 0 || z >= tileCounts.height)
            continue;
        for (int32_t k = 0; k < row.count; ++k)
        {
            const Point target(source.x + row.startX + k, z);
            if (target.x < 0 || target.x >= tileCounts.width)
                continue;
            const int32_t targetIndex = target.x + z * tileCounts.width;
            if (type == DetectType::WithLOS && !vision.IsVisible(target, visionState))
                continue;
            if (type == DetectType::WithoutLOS)
            {
                const int32_t targetGrassIndex = blockingGrid[targetIndex][stateIndex].grassIndex;
                if (targetGrassIndex != -1 && targetGrassIndex != sourceGrassIndex)
                    continue;
            }
            CountTile(teamIndex, targetIndex, delta);
        }
    }
}

void DetectGrid::CountTile(int32_t teamIndex, int32_t tileIndex, int32_t delta)
{
    int32_t& count = refCountGrids[teamIndex + 1][tileIndex];
    const int32_t nextRefCount = count + delta;
    // An unbalanced withdrawal is kept as it is, so that the matching addition balances it again.
    ASSERT_AS(nextRefCount >= 0, "nextRefCount >= 0");
    const bool wasDetected = count > 0;
    count = nextRefCount;
    refCountSum += static_cast<uint32_t>(delta);
    if (wasDetected == (nextRefCount > 0) || world == nullptr)
        return;
    WorldClient* client = world->GetWorldClient();
    if (client != nullptr && client->GetActivePlayer().PlayerIndex() != -1 &&
        client->GetActivePlayer().TeamIndex() == teamIndex)
        client->GetDetectOverlay().UpdateNextAlphaAtTexelCoord(tileIndex, teamIndex);
}

WorldDayNightState DetectGrid::CurrentDayNightState() const
{
    return world != nullptr ? world->GetDayNightState() : WorldDayNightState::Invalid;
}

bool DetectGrid::IsTileDetectedByTeam(int32_t tileIndex, int32_t teamIndex) const
{
    if (world != nullptr && world->GetDebugWorldState().ignoreSimulationDetection)
        return true;
    if (!ASSERT_AS(tileIndex != -1, "tileIndex != -1") || !ASSERT(IsSideTeamIndex(teamIndex)))
        return false;
    return refCountGrids[teamIndex + 1][tileIndex] > 0;
}

bool DetectGrid::IsAnyTileInRectDetected(const Point& min, const Point& max, int32_t teamIndex) const
{
    const int32_t firstX = std::max(min.x, 0);
    const int32_t firstZ = std::max(min.y, 0);
    const int32_t lastX = std::min(max.x, tileCounts.width - 1);
    const int32_t lastZ = std::min(max.y, tileCounts.height - 1);
    for (int32_t z = firstZ; z <= lastZ; ++z)
    {
        for (int32_t x = firstX; x <= lastX; ++x)
        {
            if (IsTileDetectedByTeam(x + z * tileCounts.width, teamIndex))
                return true;
        }
    }
    return false;
}

void DetectGrid::GetTileRect(const Vector3& position, float radius, Point& min, Point& max)
{
    ASSERT_AS(radius >= 0.f, "radius >= 0.f");
    // Clamped as floats: a far position gives a rectangle off every grid, never an overflow.
    const auto tileOf = [](float value) {
        const float floored = Floor(value);
        if (!(floored > -1.0e9f))
            return -1000000000;
        if (floored > 1.0e9f)
            return 1000000000;
        return static_cast<int32_t>(floored);
    };
    min = Point(tileOf(position.x - radius), tileOf(position.z - radius));
    max = Point(tileOf(position.x + radius), tileOf(position.z + radius));
}

bool DetectGrid::IsRectAllGrass(const Point& min, const Point& max, WorldDayNightState state) const
{
    const int32_t stateIndex = DayNightIndex(state);
    bool hasTileInside = false;
    for (int32_t z = std::max(min.y, 0); z <= std::min(max.y, tileCounts.height - 1); ++z)
    {
        for (int32_t x = std::max(min.x, 0); x <= std::min(max.x, tileCounts.width - 1); ++x)
        {
            if (!blockingGrid[x + z * tileCounts.width][stateIndex].HasGrass())
                return false;
            hasTileInside = true;
        }
    }
    return hasTileInside;
}

bool DetectGrid::IsUnitInGrass(const IUnit& unit, WorldDayNightState state) const
{
    Point min;
    Point max;
    GetTileRect(unit.basis.Basis().position, 0.0f, min, max);
    return IsRectAllGrass(min, max, state);
}

int32_t DetectGrid::GetGrassIndexInRadius(const Vector3& position, float radius, WorldDayNightState state) const
{
    Point min;
    Point max;
    GetTileRect(position, radius, min, max);
    const int32_t stateIndex = DayNightIndex(state);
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
    return GetGrassIndexInRadius(unit.basis.Basis().position, 0.0f, state);
}

bool DetectGrid::IsUnitDetectedBy(const Entity* detectorUnit, const Entity* unit)
{
    if (!ASSERT_AS(detectorUnit != NULL, "detectorUnit != NULL") || detectorUnit->IUnit() == nullptr)
        return false;
    return IsUnitDetectedByTeam(unit, detectorUnit->IUnit()->ownership.TeamIndex());
}

bool DetectGrid::IsDetectedByTeam(const Entity* unit, int32_t teamIndex)
{
    return IsUnitDetectedByTeam(unit, teamIndex);
}

bool DetectGrid::IsDetectedByTeamEntity(const Entity* unit, const Entity* team)
{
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
        const int32_t tileIndex = GetTileIndex(position);
        if (tileIndex == -1)
            return;
        const DetectVision& vision = visionGrid[tileIndex];
        const Point centre = Point::FromGridIndex(tileCounts, tileIndex);
        for (int32_t y = 0; y < DetectVision::kBitmapSide; ++y)
        {
            for (int32_t x = 0; x < DetectVision::kBitmapSide; ++x)
            {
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
            const float x = static_cast<float>(tile.x) + xs[k];
            const float z = static_cast<float>(tile.y) + zs[k];
            corners[k] = Vector3(x, (surface != nullptr ? surface->GetHeight(x, z) : 0.0f) + kLift, z);
        }
        g_prim3DTri->AddTriangle(corners[0], corners[1], corners[2], tileColor);
        g_prim3DTri->AddTriangle(corners[0], corners[2], corners[3], tileColor);
    }
    if (isStarted)
        g_prim3DTri->StopRendering();
}

void DetectGrid::Read(Archive&)
{
}

void DetectGrid::Write(Archive&)
{
}

void DetectGrid::GetChecksum(int32_t& checksum) const
{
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
    checksum = static_cast<int32_t>(refCountSum + blockingChecksum);
}

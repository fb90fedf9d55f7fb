// The world's fog-of-war model: a grid of one-unit tiles over the map that keeps, per tile, what
// stops sight (walls, the border, grass patches), the ground material, what the tile sees, and for
// each side (neutral, team 0, team 1: slot team index + 1) how many detection sources see it.
// Units, buffs and reveals add and withdraw their areas as reference counts; a tile is detected by
// a side while its count is above zero. The static layers are built once per map from the world's
// polygons; only the counts change during a match. Nothing is archived: a loaded state rebuilds the
// layers from the map and the counts from its units. The static layers depend on nothing but what
// they are laid from, so a grid laid again from inputs equal to those of its last lay (the next
// match, state load or playback jump on the map) keeps the layers it holds.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/BitPatternList.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/DynamicGrid.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/Pool.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/World/Detect/DetectGridCells.h"
#include "Game/World/Detect/DetectGridDebugView.h"
#include "Game/World/Detect/DetectGridRasterizer.h"
#include "Game/World/Detect/DetectRange.h"
#include "Game/World/Detect/DetectType.h"
#include "Game/World/Detect/DetectVision.h"
#include "Game/World/Detect/DetectVisionPaths.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class Entity;
class IUnit;
class World;
class WorldPolygons;

struct Color;

class DetectGrid : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kSideCount = 3;
    static constexpr const char* kVisionPoolName = "visionGridPool";
    static constexpr uint32_t kVisionPoolCount = 23000;

    explicit DetectGrid(World* world);
    ~DetectGrid();
    DetectGrid(const DetectGrid&) = delete;
    DetectGrid& operator=(const DetectGrid&) = delete;

    // Sizes every layer to the tile counts, open and without ground or counts, and sets the vision
    // pool up; the next lay lays every layer.
    void Setup(const Size& tileCounts);
    // Releases the vision, tears the pool down and empties every layer.
    void Teardown();

    using SkirtPolygons = FixedArray<NavMesh::SkirtPolygon, NavMesh::kSkirtPolygonCount>;

    // The static layers from the world's polygons, its navigation mesh's skirt and its map's default
    // ground material; the mesh is built first. Layers laid from equal inputs are kept as they are.
    void CreateBlockingStateAndGroundMaterialAndDetectGrids();
    // The same from the polygons, skirt and ground given.
    void CreateBlockingStateAndGroundMaterialAndDetectGrids(const WorldPolygons& polygons,
                                                            const SkirtPolygons& skirtPolygons,
                                                            WorldGroundMaterialType defaultGroundMaterial);

    // The last lay kept the layers the one before it laid.
    bool WereLayersKept() const { return wereLayersKept; }

    const Size& TileCounts() const { return tileCounts; }
    // The tile under a ground position (x and z), or -1 off the grid.
    int32_t GetTileIndex(const Vector3& position) const;
    bool IsInside(const Point& tile) const;

    // Adds or withdraws one detection area: range centred on the source tile, counted for the side
    // of teamIndex by type. A missing range, a range without rows or a team outside -1 to 1 (reported)
    // counts nothing.
    void IncrementUnitDetectRefCount(int32_t teamIndex, const DetectRange* range, int32_t tileIndex,
                                     WorldDayNightState state, DetectType type);
    void DecrementUnitDetectRefCount(int32_t teamIndex, const DetectRange* range, int32_t tileIndex,
                                     WorldDayNightState state, DetectType type);
    // Moves one area of a side: withdraws the area of oldRange about oldTileIndex (counted in
    // oldState) and adds that of newRange about newTileIndex (in newState), leaving every count and
    // the overlay as the withdrawal followed by the addition would. A unit that steps to the next
    // tile changes the counts of a few tiles at the rim only, and only those are written.
    void MoveUnitDetectRefCount(int32_t teamIndex, const DetectRange* oldRange, int32_t oldTileIndex,
                                WorldDayNightState oldState, const DetectRange* newRange, int32_t newTileIndex,
                                WorldDayNightState newState, DetectType type);

    // The side's count at the tile is above zero; every tile while the world ignores detection.
    bool IsTileDetectedByTeam(int32_t tileIndex, int32_t teamIndex) const;
    // Any tile of the inclusive rectangle that lies inside the grid.
    bool IsAnyTileInRectDetected(const Point& min, const Point& max, int32_t teamIndex) const;
    // The tiles within radius of a ground position: floors of the position minus and plus radius.
    static void GetTileRect(const Vector3& position, float radius, Point& min, Point& max);
    // At least one tile of the rectangle lies inside the grid, and every such tile is grass.
    bool IsRectAllGrass(const Point& min, const Point& max, WorldDayNightState state) const;
    // The tile under a ground position lies inside the grid and is grass: the rectangle of radius 0
    // about it, all grass, as one tile.
    bool IsPositionInGrass(const Vector3& position, WorldDayNightState state) const;
    bool IsUnitInGrass(const IUnit& unit, WorldDayNightState state) const;
    // The first grass patch met column by column in the rectangle of radius, else -1.
    int32_t GetGrassIndexInRadius(const Vector3& position, float radius, WorldDayNightState state) const;
    int32_t GetUnitGrassIndex(const IUnit& unit, WorldDayNightState state) const;

    // The units' own detected flags per side.
    static bool IsUnitDetectedBy(const Entity* detectorUnit, const Entity* unit);
    static bool IsDetectedByTeam(const Entity* unit, int32_t teamIndex);
    static bool IsDetectedByTeamEntity(const Entity* unit, const Entity* team);
    // Team 0 or team 1, whichever is not teamIndex; the neutral side is not asked.
    static bool IsDetectedByAnyTeamOtherThan(const Entity* unit, int32_t teamIndex);

    // The static layers, for vision, units and the debug views.
    const BlockingState& BlockingAt(const Point& tile, int32_t stateIndex) const;
    const DynamicGrid<BlockingStates>& BlockingGrid() const { return blockingGrid; }
    const BlockingState& GetBlockingState(int32_t tileIndex, WorldDayNightState state) const;
    WorldGroundMaterialType GetGroundMaterial(int32_t tileIndex, WorldDayNightState state) const;
    const DetectVision& GetVision(int32_t tileIndex) const;
    // The side's count at a tile.
    int32_t GetRefCount(int32_t teamIndex, int32_t tileIndex) const;
    const DetectRange& VisionRange() const { return visionRange; }
    const Pool& VisionPool() const { return visionGridPool; }

    // The tiles a debug view draws, in tile order: the blocking tiles and those with a ground
    // material in the world's current day/night state, those the side of teamIndex detects, or the
    // vision bitmap of the tile under position centred on it (none when that tile has none).
    void GetDebugViewTiles(DetectGridDebugView view, int32_t teamIndex, const Vector3& position,
                           DynamicVector<Point>& tiles) const;
    // Those tiles as quads on the terrain in the started 3D triangle batch (started and stopped
    // here when it is not), in color; the ground-material view colours each tile by its material.
    // Presentation only.
    void RenderDebug(DetectGridDebugView view, int32_t teamIndex, const Vector3& position, const Color& color) const;

    // Nothing: the grid is rebuilt, not read.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Every count of the three sides plus, per tile, the checksum of its two blocking states.
    void GetChecksum(int32_t& checksum) const override;

private:
    void ChangeUnitDetectRefCount(int32_t teamIndex, const DetectRange* range, int32_t tileIndex,
                                  WorldDayNightState state, DetectType type, int32_t delta);
    void CountTile(int32_t teamIndex, int32_t tileIndex, int32_t delta);
    // The active player's fog-of-war overlay follows the side's counts.
    bool IsOverlayFollowing(int32_t teamIndex) const;
    // The world's current day/night state; none is read as day.
    WorldDayNightState CurrentDayNightState() const;
    // Everything a lay reads, into layInputs.
    void GatherLayInputs(const WorldPolygons& polygons, const SkirtPolygons& skirtPolygons,
                         WorldGroundMaterialType defaultGroundMaterial);
    void LayGroundMaterials(const WorldPolygons& polygons);
    void BlockOutermostBorders();
    // The skirt's strips are already on the ground: no transform.
    void BlockSkirt(const SkirtPolygons& skirtPolygons);
    void LayNavMeshBlockers(const WorldPolygons& polygons);
    void LayGrass(const WorldPolygons& polygons);
    // Paints a covered tile in both day/night states with writer.
    template <typename Writer>
    auto PaintBothStates(const Writer& writer);
    void ReleaseVision();
    void CalculateVision(WorldDayNightState state);

    World* world;
    FixedArray<DynamicGrid<int32_t>, kSideCount> refCountGrids;
    DynamicGrid<BlockingStates> blockingGrid;
    DynamicGrid<DetectVision> visionGrid;
    // The blocking layers the vision held was traced for; empty while it holds none whole. A grid
    // painted again on the same layers (the next match or state load on the map) keeps its vision.
    DynamicVector<BlockingStates> visionBlocking;
    DynamicGrid<GroundMaterials> groundMaterialGrid;
    DetectRange visionRange;
    DetectVisionPaths visionPaths;
    Pool visionGridPool;
    Size tileCounts;
    DetectGridRasterizer rasterizer;
    // The checksum's two terms kept up as the grids change, so that a checksum does not walk every
    // tile: the sum of the reference counts of every side (changed only by CountTile), and the
    // blocking grid's term, worked out again after the grid is painted (at the map's set-up).
    uint32_t refCountSum = 0;
    mutable uint32_t blockingChecksum = 0;
    mutable bool isBlockingChecksumKnown = false;
    // Instance indices of the ground materials in the order they are laid.
    DynamicVector<int32_t> groundMaterialOrder;
    // What this lay reads, and what the layers held were laid from (empty while they hold no lay
    // since the grid was set up, or one that reported its polygons damaged, which is laid and
    // reported again).
    BitPatternList layInputs;
    BitPatternList laidInputs;
    bool wereLayersKept = false;
};

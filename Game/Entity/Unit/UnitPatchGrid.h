// A spatial index of units over the map: square cells, each listing the units whose bounding
// circle covers it, in ascending entity id. Each world owns two: the AI grid (kind 0, cells of
// 7 metres) holds units by their world-action circles, the physics grid (kind 1, cells of 1 metre)
// by their collision circles. Answers are deterministic: cells are scanned row by row, and each
// unit is reported at most once a query, told by the query stamp the unit keeps per grid kind, so
// a query allocates nothing but the caller's list entries.
#pragma once

#include "Core/Math/PointRange.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/ColorId.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/DynamicGrid.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/Movement/UnitBoundingType.h"

#include <cstdint>

class Camera;
class Font;
class IUnit;
class TerrainSurface;

class UnitPatchGrid : public Checksummable
{
public:
    static constexpr int32_t kAiKind = 0;
    static constexpr int32_t kPhysicsKind = 1;
    // Shared with the AI, which sizes its searches by it.
    static constexpr float kAiCellSize = 7.0f;
    static constexpr float kPhysicsCellSize = 1.0f;

    // kind 0 or 1; another kind is reported and has cells of size -1.
    UnitPatchGrid(int32_t kind, UnitBoundingType boundingType);
    // Every cell must be empty by then.
    ~UnitPatchGrid();
    UnitPatchGrid(const UnitPatchGrid&) = delete;
    UnitPatchGrid& operator=(const UnitPatchGrid&) = delete;

    // Cells over a map of worldSize metres, all empty.
    void Setup(const Size& worldSize);
    // Gives the cells back; every cell must be empty by then. The grid holds none until the next
    // Setup.
    void Teardown();

    // The cells a circle covers, clipped to the grid. Positions far outside the map, and positions
    // that are not numbers, land in the edge cells.
    PointRange GetCircleCellRange(const Vector3& centre, float radius) const;
    // The cells the unit's bounding circle of the grid's type covers at its current basis.
    PointRange GetCellRange(const IUnit& unit, UnitBoundingType expectedBoundingType) const;

    void AddUnit(IUnit& unit, const PointRange& range);
    void RemoveUnit(IUnit& unit, const PointRange& range);
    // For a unit of a definition in the grids: moves it to the cells of its current basis where
    // they differ from storedRange, and stores them.
    void UpdateUnit(IUnit& unit, PointRange& storedRange);

    // Every unit of the cells, once.
    void GetUnitsInCells(EntityList& out, const PointRange& range);
    // The units whose bounding shape comes within range of point (heights ignored).
    void GetUnitsWithinRange(EntityList& out, UnitBoundingType expectedBoundingType, float range, const Vector3& point);
    // The units whose bounding shape comes within range of centre's; with exact false every unit
    // of the covering cells. centre itself is among them when its cells are scanned.
    void GetUnitsWithinRange(EntityList& out, UnitBoundingType expectedBoundingType, float range, IUnit& centre,
                             bool exact);

    // The sum of the cells' id checksums; overwrites the argument. Kept as units come and go, so
    // that the world's checksum need not walk every cell of the map.
    void GetChecksum(int32_t& checksum) const override;

    // The developers' view of the grid: the unit count of every occupied cell, white in the debug
    // font over a half-transparent black box at the cell centre's place on the screen, then every
    // cell's outline in lineColor, its corners on the ground. No counts without the debug font, no
    // outlines without the line batch.
    void RenderDebug(const TerrainSurface& ground, Camera& camera, ColorId lineColor) const;

    int32_t Kind() const { return kind; }
    UnitBoundingType BoundingType() const { return boundingType; }
    float CellSize() const { return cellSize; }
    const Size& GetSize() const { return cells.GetSize(); }
    // The units of one cell, in ascending id.
    const EntityList& CellUnits(int32_t x, int32_t z) const;

private:
    void RenderDebugCounts(Font& font, const TerrainSurface& ground, Camera& camera) const;
    bool IsCellInGrid(int32_t x, int32_t z) const;
    EntityList* Cell(int32_t x, int32_t z);
    float CellCentreDistance(const Vector3& p, int32_t x, int32_t z) const;
    // Starts a query: the next stamp.
    int32_t BeginQuery();
    // False for a unit the query already reported; marks it otherwise.
    bool Consider(Entity* entity, int32_t stamp);

    int32_t kind;
    UnitBoundingType boundingType;
    float cellSize;
    float cellDiagonal;
    float halfCell;
    DynamicGrid<EntityList> cells;
    // The sum of IdChecksum() over the cells, with 32-bit wrap-around.
    uint32_t cellsChecksum = 0;
    int32_t queryStamp = 0;
};

/*
 * Lists units in square cells over the map, so that a range query looks at nearby cells rather
 * than at all units. A unit's position and bounding radius become a rectangle of cells; UpdateUnit
 * compares it with the rectangle stored for that unit and relists the unit only when it changed.
 * Queries walk such a rectangle and write a rising stamp into the units they meet, which skips
 * units listed in several cells. Setup has to run before units are added, and units have to be
 * removed before Teardown or destruction. Adding and removing also carry a running checksum along.
 */
#include "Game/Entity/Unit/UnitPatchGrid.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Point.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/DebugTextLabel.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Prim/Prim3DLine.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/WorldPhysics.h"

namespace
{
float CellSizeOfKind(int32_t kind)
{
    switch (kind)
    {
    case UnitPatchGrid::kAiKind:
        return UnitPatchGrid::kAiCellSize;
    case UnitPatchGrid::kPhysicsKind:
        return UnitPatchGrid::kPhysicsCellSize;
    default:
        // An unknown kind yields -1, which Setup catches with its test for a positive cell size
        // before it sizes any cells.
        ASSERT_AS(false, "false");
        return -1.0f;
    }
}

// The cell of a coordinate along an axis of count cells. A coordinate outside the map, or not a
// number, is clipped before it becomes an integer: the conversion of a float out of the integer's
// range has no defined result.
int32_t ClippedCell(double coordinate, double cellSize, int32_t count)
{
    // With cells of 7, coordinate 15.5 gives floor(2.21) = 2; on an axis of 10 cells, coordinate
    // 70 gives 10 and is cut to 9.
    const double cell = CMath::Floor(coordinate / cellSize);
    // The negated test also catches a NaN, for which every ordered comparison is false, and sends
    // it to cell 0.
    if (!(cell > 0.0))
        return 0;
    // An axis without cells also answers 0, although no such cell exists, so the callers still
    // check cells against the grid.
    if (cell >= static_cast<double>(count - 1))
        return count > 0 ? count - 1 : 0;
    return static_cast<int32_t>(cell);
}

// A cell bound along an axis of count cells, moved into [0, count].
int32_t ClampedCellBound(int64_t bound, int32_t count)
{
    // The bound comes in 64 bits so that an anchor plus a size cannot overflow before it is
    // clamped. Along 20 cells, -3 becomes 0 and 25 becomes 20.
    return static_cast<int32_t>(bound < 0 ? 0 : bound > count ? count : bound);
}

// The count boxes' backing: black at half opacity.
constexpr float kPatchGridCountBackingOpacity = 0.5f;

bool operator==(const PointRange& a, const PointRange& b)
{
    return a.anchor == b.anchor && a.size == b.size;
}
}

// Members are initialised in declaration order, so cellSize must stay declared before cellDiagonal
// and halfCell, which are computed from it. Cells of 7 give a diagonal of about 9.9 and a half of
// 3.5.
UnitPatchGrid::UnitPatchGrid(int32_t kind_, UnitBoundingType boundingType_)
    : kind(kind_)
    , boundingType(boundingType_)
    , cellSize(CellSizeOfKind(kind_))
    , cellDiagonal(static_cast<float>(CMath::Sqrt(2.0 * cellSize * cellSize)))
    , halfCell(cellSize * 0.5f)
{
}

UnitPatchGrid::~UnitPatchGrid()
{
    for (int32_t i = 0; i < cells.ElementCount(); ++i)
        ASSERT_AS(cells[i].Count() == 0, "units.Count() == 0");
}

void UnitPatchGrid::Setup(const Size& worldSize)
{
    // The lists are emptied and the running sum is reset together, since the sum has to match what
    // the lists hold.
    for (int32_t i = 0; i < cells.ElementCount(); ++i)
        cells[i].Clear();
    cellsChecksum = 0;
    if (!ASSERT(cellSize > 0.0f))
        return;
    // Rounding up gives the last partial stretch of the map a cell of its own: 100 metres in cells
    // of 7 make 14.3, so 15 columns.
    const int32_t width = static_cast<int32_t>(CMath::Ceil(static_cast<double>(worldSize.width) / cellSize));
    const int32_t height = static_cast<int32_t>(CMath::Ceil(static_cast<double>(worldSize.height) / cellSize));
    cells.SetSize(Size(width, height));
}

void UnitPatchGrid::Teardown()
{
    for (int32_t i = 0; i < cells.ElementCount(); ++i)
        ASSERT_AS(cells[i].Count() == 0, "units.Count() == 0");
    cells.SetSize(Size(0, 0));
    cellsChecksum = 0;
}

PointRange UnitPatchGrid::GetCircleCellRange(const Vector3& centre, float radius) const
{
    const int32_t width = cells.Width();
    const int32_t height = cells.Height();
    // Point's y carries the world's z. The cells are those of the square around the circle, so a
    // corner cell the circle misses may be included. With cells of 7, centre 10 and radius 4 span
    // 6 to 14, hence cells 0 to 2.
    const Point minCorner(ClippedCell(static_cast<double>(centre.x) - radius, cellSize, width),
                          ClippedCell(static_cast<double>(centre.z) - radius, cellSize, height));
    const Point maxCorner(ClippedCell(static_cast<double>(centre.x) + radius, cellSize, width),
                          ClippedCell(static_cast<double>(centre.z) + radius, cellSize, height));
    return PointRange::FromCorners(maxCorner, minCorner);
}

PointRange UnitPatchGrid::GetCellRange(const IUnit& unit, UnitBoundingType expectedBoundingType) const
{
    ASSERT(boundingType == expectedBoundingType);
    return GetCircleCellRange(unit.basis.Basis().position, unit.movePhysics.GetBoundingRadius(boundingType));
}

bool UnitPatchGrid::IsCellInGrid(int32_t x, int32_t z) const
{
    return x >= 0 && z >= 0 && x < cells.Width() && z < cells.Height();
}

// Null, after a report, for a cell outside the grid; AddUnit and RemoveUnit skip it. Cells lie row
// by row: with 15 columns, x 2 and z 3 is element 47.
EntityList* UnitPatchGrid::Cell(int32_t x, int32_t z)
{
    if (!ASSERT(IsCellInGrid(x, z)))
        return nullptr;
    return &cells[z * cells.Width() + x];
}

// Unlike Cell, this does not check the coordinates, so the caller must keep them within the grid.
const EntityList& UnitPatchGrid::CellUnits(int32_t x, int32_t z) const
{
    return cells[z * cells.Width() + x];
}

void UnitPatchGrid::AddUnit(IUnit& unit, const PointRange& range)
{
    Entity* entity = unit.ThisEntity();
    const Point last = range.Max();
    for (int32_t z = range.anchor.y; z <= last.y; ++z)
    {
        for (int32_t x = range.anchor.x; x <= last.x; ++x)
        {
            EntityList* units = Cell(x, z);
            if (units == nullptr)
                continue;
            // Walks to the first larger id, which keeps the list ascending: 5 added to 3 and 8
            // goes before 8. The unit must not be in the cell yet.
            EntityList::Iterator i = units->Begin();
            while (i != units->End() && (*i)->GetId() <= entity->GetId())
            {
                ASSERT_AS((*i)->GetId() != entity->GetId(), "i.entity->Id() != unit->Id()");
                ++i;
            }
            // Swaps the cell's old share of the running sum for its new one. Unsigned arithmetic
            // wraps, so the sum stays consistent even when it passes 32 bits.
            cellsChecksum -= units->IdChecksum();
            units->Insert(i, entity);
            cellsChecksum += units->IdChecksum();
        }
    }
}

// The range must be the one the unit was added with; a smaller or shifted one would leave entries
// behind in the cells it does not cover.
void UnitPatchGrid::RemoveUnit(IUnit& unit, const PointRange& range)
{
    const Point last = range.Max();
    for (int32_t z = range.anchor.y; z <= last.y; ++z)
    {
        for (int32_t x = range.anchor.x; x <= last.x; ++x)
        {
            EntityList* units = Cell(x, z);
            if (units == nullptr)
                continue;
            cellsChecksum -= units->IdChecksum();
            units->Remove(unit.ThisEntity());
            cellsChecksum += units->IdChecksum();
        }
    }
}

void UnitPatchGrid::UpdateUnit(IUnit& unit, PointRange& storedRange)
{
    if (!unit.Def()->isInGrids)
        return;
    const PointRange range = GetCellRange(unit, boundingType);
    // Movement within the same cells ends here without touching a list.
    if (range == storedRange)
        return;
    // Removal comes first and uses the old rectangle. The two may overlap, and adding first would
    // find the unit still listed in the shared cells.
    RemoveUnit(unit, storedRange);
    AddUnit(unit, range);
    storedRange = range;
}

int32_t UnitPatchGrid::BeginQuery()
{
    // The stamp rises with each query on this grid, so marks left by earlier queries need no
    // clearing.
    return ++queryStamp;
}

bool UnitPatchGrid::Consider(Entity* entity, int32_t stamp)
{
    // The unit keeps one stamp per grid kind, so a query on one grid does not disturb the marks of
    // the other kind.
    int32_t& unitStamp = entity->IUnit()->basis.GridQueryId(kind);
    if (unitStamp == stamp)
        return false;
    unitStamp = stamp;
    return true;
}

// A cell's centre lies half a cell past its lower corner: cell (2, 1) of size 7 has it at x 17.5,
// z 10.5.
float UnitPatchGrid::CellCentreDistance(const Vector3& p, int32_t x, int32_t z) const
{
    const Vector3 centre(static_cast<float>(x) * cellSize + halfCell, 0.0f,
                         static_cast<float>(z) * cellSize + halfCell);
    return Vector3::DistanceXZ(p, centre);
}

// Appends to out without clearing it. Units come in the order in which cells are visited, so the
// result as a whole need not ascend by id.
void UnitPatchGrid::GetUnitsInCells(EntityList& out, const PointRange& range)
{
    const int32_t stamp = BeginQuery();
    // A range read from a saved state may reach far past the grid: only the cells inside are visited.
    const int32_t firstX = ClampedCellBound(range.anchor.x, cells.Width());
    const int32_t firstZ = ClampedCellBound(range.anchor.y, cells.Height());
    // The ends are exclusive: anchor 8 and size 5 on a width of 10 visit cells 8 and 9. A
    // rectangle wholly outside gets equal bounds and visits none.
    const int32_t endX = ClampedCellBound(static_cast<int64_t>(range.anchor.x) + range.size.width, cells.Width());
    const int32_t endZ = ClampedCellBound(static_cast<int64_t>(range.anchor.y) + range.size.height, cells.Height());
    for (int32_t z = firstZ; z < endZ; ++z)
    {
        for (int32_t x = firstX; x < endX; ++x)
        {
            EntityList& units = cells[z * cells.Width() + x];
            for (EntityList::Iterator i = units.Begin(); i != units.End(); ++i)
            {
                Entity* entity = *i;
                if (Consider(entity, stamp))
                    out.PushBack(entity);
            }
        }
    }
}

void UnitPatchGrid::GetUnitsWithinRange(EntityList& out, UnitBoundingType expectedBoundingType, float range,
                                        const Vector3& point)
{
    ProfilerScope profilerScope("GetUnitsWithinRange");
    ASSERT(expectedBoundingType == boundingType);
    const int32_t stamp = BeginQuery();
    // The circle is not widened by the units' own radii, because a unit is already listed in the
    // cells its bounding circle reaches.
    const PointRange covering = GetCircleCellRange(point, range);
    const Point last = covering.Max();
    for (int32_t z = covering.anchor.y; z <= last.y; ++z)
    {
        for (int32_t x = covering.anchor.x; x <= last.x; ++x)
        {
            if (!IsCellInGrid(x, z))
                continue;
            // Spares the distance measurement in cells well within range. With AI cells and a cell
            // centre 5 away, the limit is about 14.9: range 15 takes each unit not yet met, range
            // 14 measures it first.
            const bool wholeCellInside = range >= cellDiagonal + CellCentreDistance(point, x, z);
            EntityList& units = cells[z * cells.Width() + x];
            for (EntityList::Iterator i = units.Begin(); i != units.End(); ++i)
            {
                Entity* entity = *i;
                // A unit is marked before it is measured, so one found too far away is not
                // measured again in its other cells.
                if (!Consider(entity, stamp))
                    continue;
                if (wholeCellInside ||
                    WorldPhysics::DistanceFromPointToUnit(point, *entity->IUnit(), true, boundingType) <= range)
                    out.PushBack(entity);
            }
        }
    }
}

void UnitPatchGrid::GetUnitsWithinRange(EntityList& out, UnitBoundingType expectedBoundingType, float range,
                                        IUnit& centre, bool exact)
{
    ProfilerScope profilerScope("GetUnitsWithinRange");
    ASSERT(boundingType == expectedBoundingType);
    const int32_t stamp = BeginQuery();
    const Vector3& position = centre.basis.Basis().position;
    const float radius = centre.movePhysics.GetBoundingRadius(boundingType);
    // The range counts from the edge of centre's circle, so the search reaches out by that radius
    // as well.
    const PointRange covering = GetCircleCellRange(position, range + radius);
    const Point last = covering.Max();
    for (int32_t z = covering.anchor.y; z <= last.y; ++z)
    {
        for (int32_t x = covering.anchor.x; x <= last.x; ++x)
        {
            if (!IsCellInGrid(x, z))
                continue;
            // The limit shrinks by centre's radius: range 10 and radius 2 accept an AI cell
            // unmeasured when its centre is at most about 2.1 away. Without exact nothing is
            // measured, so units somewhat beyond the range can be reported too.
            const bool wholeCellInside = !exact || range >= cellDiagonal + CellCentreDistance(position, x, z) - radius;
            EntityList& units = cells[z * cells.Width() + x];
            for (EntityList::Iterator i = units.Begin(); i != units.End(); ++i)
            {
                Entity* entity = *i;
                if (!Consider(entity, stamp))
                    continue;
                if (wholeCellInside ||
                    WorldPhysics::DistanceBetweenUnits(centre, *entity->IUnit(), boundingType) <= range)
                    out.PushBack(entity);
            }
        }
    }
}

void UnitPatchGrid::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(cellsChecksum);
}

void UnitPatchGrid::RenderDebug(const TerrainSurface& ground, Camera& camera, ColorId lineColor) const
{
    const int32_t width = cells.Width();
    const int32_t height = cells.Height();
    if (Font* font = g_fontSystem != nullptr ? g_fontSystem->DebugFont() : nullptr)
        RenderDebugCounts(*font, ground, camera);
    if (g_prim3DLine == nullptr)
        return;
    const Color color = Color::FromColorId(lineColor);
    // A batch the caller has already begun is used and left open; only one begun here is stopped
    // at the end.
    const bool isStarted = !g_prim3DLine->IsRendering();
    if (isStarted)
        g_prim3DLine->StartRendering(camera);
    const auto corner = [&](int32_t x, int32_t z) {
        const float cornerX = static_cast<float>(x) * cellSize;
        const float cornerZ = static_cast<float>(z) * cellSize;
        return Vector3(cornerX, ground.GetHeight(cornerX, cornerZ), cornerZ);
    };
    for (int32_t z = 0; z < height; ++z)
    {
        for (int32_t x = 0; x < width; ++x)
        {
            // Corner indices run one past the last cell to reach the outer edge. Side 3 joins
            // corner 3 to corner 0 and closes the outline.
            const Vector3 corners[4] = {corner(x, z), corner(x + 1, z), corner(x + 1, z + 1), corner(x, z + 1)};
            for (int32_t side = 0; side < 4; ++side)
                g_prim3DLine->AddLine(corners[side], corners[(side + 1) % 4], color, color);
        }
    }
    if (isStarted)
        g_prim3DLine->StopRendering();
}

void UnitPatchGrid::RenderDebugCounts(Font& font, const TerrainSurface& ground, Camera& camera) const
{
    const int32_t width = cells.Width();
    const int32_t height = cells.Height();
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    const int32_t rowHeight = static_cast<int32_t>(font.GetLineHeight(1.0f));
    for (int32_t z = 0; z < height; ++z)
    {
        for (int32_t x = 0; x < width; ++x)
        {
            // Empty cells drop out before the terrain height and the screen position are worked
            // out.
            const int32_t count = CellUnits(x, z).Count();
            if (count == 0)
                continue;
            const float centreX = static_cast<float>(x) * cellSize + halfCell;
            const float centreZ = static_cast<float>(z) * cellSize + halfCell;
            Vector3 pixel;
            if (!camera.WorldToScreen(Vector3(centreX, ground.GetHeight(centreX, centreZ), centreZ), pixel))
                continue;
            const FixedString<16> text("%d", count);
            RenderDebugTextLabel(font, Point(static_cast<int32_t>(pixel.x), static_cast<int32_t>(pixel.y)), rowHeight,
                                 text, white, kPatchGridCountBackingOpacity);
        }
    }
}

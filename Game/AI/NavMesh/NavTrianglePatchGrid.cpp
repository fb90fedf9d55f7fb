/*
 * Sorts the mesh's triangles into a grid of square cells, so that a query by position looks at
 * nearby triangles only. Setup sizes the grid and must come before BuildTrianglePatchGrid, which
 * empties the cells and lists each triangle in those it overlaps, once among all and once as
 * walkable or blocked. Queries turn world positions into clamped cell coordinates, walk the cells
 * and test the triangles listed there. The cells hold plain pointers, so the grid has to be
 * rebuilt or cleared before its triangles go away.
 */
#include "Game/AI/NavMesh/NavTrianglePatchGrid.h"

#include "Core/Math/FixedPolygon2.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/AI/NavMesh/NavTriangle.h"

#include <algorithm>

namespace
{
// The reciprocal of kCellSize; CellsAlong halves for the same reason, so the three must change
// together.
constexpr float kInverseCellSize = 0.5f;
constexpr float kBuildShrink = 0.001f;

int32_t CellsAlong(int32_t worldCount)
{
    // Rounds up so that an odd size keeps its last strip: 5 gives 3 cells, 4 gives 2.
    return worldCount <= 0 ? 0 : (worldCount + 1) / 2;
}
} // namespace

void NavTrianglePatchGrid::Setup(const Size& gridSize)
{
    // Empties the old lists before the resize.
    Teardown();
    cells.SetSize(Size(CellsAlong(gridSize.width), CellsAlong(gridSize.height)));
    const int32_t count = cells.ElementCount();
    for (int32_t i = 0; i < count; ++i)
    {
        for (int32_t kind = 0; kind < kKindCount; ++kind)
            cells[i].lists[kind].SetNodeFactory(g_navTriangleListNodeFactory);
    }
}

void NavTrianglePatchGrid::Teardown()
{
    Clear();
    cells.SetSize(Size());
}

void NavTrianglePatchGrid::Clear()
{
    // Most cells of a map hold nothing, and a world's teardown visits every one: the cells are
    // walked from the first one's address, not through a checked lookup each.
    const int32_t count = cells.ElementCount();
    // An empty grid has no first cell to take the address of.
    if (count == 0)
        return;
    Cell* const cell = &cells[0];
    for (int32_t i = 0; i < count; ++i)
    {
        for (int32_t kind = 0; kind < kKindCount; ++kind)
        {
            if (!cell[i].lists[kind].IsEmpty())
                cell[i].lists[kind].Clear();
        }
    }
}

void NavTrianglePatchGrid::BuildTrianglePatchGrid(const DynamicVector<NavTriangle*>& triangles)
{
    Clear();
    for (NavTriangle* t : triangles)
    {
        // The slightly shrunken squares keep a triangle out of cells it merely touches. One that
        // fits none of them, such as a sliver along a cell border, is tried again with full
        // squares. The second pass runs only when the first added nothing, so no cell lists a
        // triangle twice.
        const bool wasAdded = AddTriangle(t, kBuildShrink) || AddTriangle(t, 0.0f);
        ASSERT(wasAdded);
    }
}

bool NavTrianglePatchGrid::AddTriangle(NavTriangle* t, float shrink)
{
    Vector2 minimum;
    Vector2 maximum;
    t->GetTriangle2().Bounds(minimum, maximum);
    const CellRange range = CellRangeOfBounds(minimum, maximum);
    bool wasAdded = false;
    for (int32_t y = range.minimum.y; y <= range.maximum.y; ++y)
    {
        for (int32_t x = range.minimum.x; x <= range.maximum.x; ++x)
        {
            const float left = static_cast<float>(x) * kCellSize + shrink;
            const float right = static_cast<float>(x) * kCellSize + kCellSize - shrink;
            const float bottom = static_cast<float>(y) * kCellSize + shrink;
            const float top = static_cast<float>(y) * kCellSize + kCellSize - shrink;
            FixedPolygon2 square;
            square.vertices.PushBack(Vector2(left, bottom));
            square.vertices.PushBack(Vector2(left, top));
            square.vertices.PushBack(Vector2(right, top));
            square.vertices.PushBack(Vector2(right, bottom));
            if (!square.IntersectsTriangle(t->GetTriangle2()))
                continue;
            Cell& cell = cells[x + y * cells.Width()];
            cell.lists[kKindAll].PushBack(t);
            // Decided by blockerCount at the time of the build; nothing here moves the triangle
            // when the count changes later.
            cell.lists[t->blockerCount < 1 ? kKindWalkable : kKindBlocked].PushBack(t);
            wasAdded = true;
        }
    }
    return wasAdded;
}

int32_t NavTrianglePatchGrid::ClampedCellCoordinate(float world, int32_t count)
{
    const float cell = Floor(world * kInverseCellSize);
    // Written as a negation so that a position that is not a number also gives -1. Both limits are
    // tested before the cast, which is undefined for values outside the integer's range. World 5
    // gives cell 2, and world -0.5 gives -1.
    if (!(cell >= 0.0f))
        return -1;
    if (cell >= static_cast<float>(count))
        return count;
    return static_cast<int32_t>(cell);
}

bool NavTrianglePatchGrid::FindCell(const Vector2& position, Point& cell) const
{
    // The cell is written even when the answer is false, and may then hold -1 or the count.
    cell = Point(ClampedCellCoordinate(position.x, cells.Width()), ClampedCellCoordinate(position.y, cells.Height()));
    return cell.x >= 0 && cell.x < cells.Width() && cell.y >= 0 && cell.y < cells.Height();
}

NavTrianglePatchGrid::CellRange NavTrianglePatchGrid::CellRangeOfBounds(const Vector2& minimum,
                                                                        const Vector2& maximum) const
{
    CellRange range;
    range.minimum =
        Point(ClampedCellCoordinate(minimum.x, cells.Width()), ClampedCellCoordinate(minimum.y, cells.Height()));
    range.maximum =
        Point(ClampedCellCoordinate(maximum.x, cells.Width()), ClampedCellCoordinate(maximum.y, cells.Height()));
    // A bound that is not a number gives no cells rather than the whole grid.
    if (!(minimum.x <= maximum.x) || !(minimum.y <= maximum.y))
        return CellRange();
    // Bounds wholly outside end up with the minimum above the maximum, so loops over them do
    // nothing: in 10 columns, bounds to the right give 10 and 9, bounds to the left 0 and -1.
    range.minimum = Point(std::max(range.minimum.x, 0), std::max(range.minimum.y, 0));
    range.maximum = Point(std::min(range.maximum.x, cells.Width() - 1), std::min(range.maximum.y, cells.Height() - 1));
    return range;
}

NavTrianglePatchGrid::CellRange NavTrianglePatchGrid::CellRangeAround(const Vector2& position, float radius) const
{
    const float m = Min(radius, static_cast<float>(std::max(cells.Width(), cells.Height())));
    // A negative radius puts the minimum above the maximum and so gives no cells.
    return CellRangeOfBounds(Vector2(position.x - m, position.y - m), Vector2(position.x + m, position.y + m));
}

const List<NavTriangle*>& NavTrianglePatchGrid::Triangles(const Point& cell, int32_t kind) const
{
    // Cells are stored row by row: with 10 columns, cell (3, 2) is element 23. The coordinates
    // must lie inside the grid, as FindCell checks.
    return cells[cell.x + cell.y * cells.Width()].lists[kind];
}

void NavTrianglePatchGrid::CollectTrianglesNear(const Vector2& position, float range, float extraRadius, int32_t kind,
                                                List<NavTriangle*>& out) const
{
    const float distance = range + extraRadius;
    const float distanceSquared = distance * distance;
    const CellRange cellRange = CellRangeAround(position, distance);
    for (int32_t y = cellRange.minimum.y; y <= cellRange.maximum.y; ++y)
    {
        for (int32_t x = cellRange.minimum.x; x <= cellRange.maximum.x; ++x)
        {
            const List<NavTriangle*>& triangles = Triangles(Point(x, y), kind);
            for (List<NavTriangle*>::ConstIterator i = triangles.Begin(); i != triangles.End(); ++i)
            {
                NavTriangle* t = *i;
                float squared = 0.0f;
                bool isInside = false;
                t->GetTriangle2().ClosestPoint(position, squared, isInside);
                // A triangle spans several cells, so it can come up repeatedly and is added once.
                // Entries the caller already had in the list stay. Distances are compared squared,
                // limit included: 3 + 0.5 accepts up to 12.25.
                if ((isInside || squared <= distanceSquared) && !out.Contains(t))
                    out.PushBack(t);
            }
        }
    }
}

// The navigation mesh's point-location grid: cells of 2 x 2 world units over the world's grid,
// each with three lists of the mesh triangles that overlap it (every one, the walkable ones, the
// blocked ones). A position's cell is (floor(x / 2), floor(y / 2)); positions off the grid, however
// far or not finite, have no cell.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/DynamicGrid.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/List.h"

#include <cstdint>

class NavTriangle;

class NavTrianglePatchGrid
{
public:
    static constexpr float kCellSize = 2.0f;
    // The list kinds; the queries name the kind they search.
    static constexpr int32_t kKindAll = 0;
    static constexpr int32_t kKindWalkable = 1;
    static constexpr int32_t kKindBlocked = 2;
    static constexpr int32_t kKindCount = 3;

    // The cells from minimum to maximum, both included; empty when maximum lies below minimum.
    struct CellRange
    {
        Point minimum;
        Point maximum = Point(-1, -1);
        bool IsEmpty() const { return maximum.x < minimum.x || maximum.y < minimum.y; }
    };

    NavTrianglePatchGrid() = default;
    NavTrianglePatchGrid(const NavTrianglePatchGrid&) = delete;
    NavTrianglePatchGrid& operator=(const NavTrianglePatchGrid&) = delete;

    // ceil(W / 2) x ceil(H / 2) cells for a world grid of W x H.
    void Setup(const Size& gridSize);
    // Empties the lists and frees the cells.
    void Teardown();
    // Empties every list.
    void Clear();
    // Clear, then each triangle in order into the cells it overlaps, shrunk by 0.001 first and
    // unshrunk when it overlapped none; a triangle in no cell is reported.
    void BuildTrianglePatchGrid(const DynamicVector<NavTriangle*>& triangles);
    // Appends t to list 0 and to its walkable or blocked list of every cell in its bounds whose
    // square, shrunk by shrink on each side, it overlaps. True when some cell took it.
    bool AddTriangle(NavTriangle* t, float shrink);

    const Size& GetSize() const { return cells.GetSize(); }
    // False when the position lies off the grid.
    bool FindCell(const Vector2& position, Point& cell) const;
    // The cells of the rectangle from minimum to maximum, clipped to the grid.
    CellRange CellRangeOfBounds(const Vector2& minimum, const Vector2& maximum) const;
    // The cells within m of position on each axis, m = min(radius, the larger cell count) in world
    // units, clipped to the grid.
    CellRange CellRangeAround(const Vector2& position, float radius) const;
    // The list of the kind in a cell of the grid.
    const List<NavTriangle*>& Triangles(const Point& cell, int32_t kind) const;
    // The cells by index (x + y x width), for a copy of the lists: a kept build's restore appends
    // to the emptied lists what they held.
    int32_t CellCount() const { return cells.ElementCount(); }
    const List<NavTriangle*>& CellList(int32_t cellIndex, int32_t kind) const { return cells[cellIndex].lists[kind]; }
    void AppendToCell(int32_t cellIndex, int32_t kind, NavTriangle* t) { cells[cellIndex].lists[kind].PushBack(t); }
    // Exchanges the cells of two grids with the lists they hold, none copied: a kept build holds a
    // released mesh's lists this way until its next restore.
    void Swap(NavTrianglePatchGrid& other) { cells.Swap(other.cells); }
    // Appends to out, once each, the triangles of the kind in the cells around position that
    // contain it or come within range + extraRadius of it.
    void CollectTrianglesNear(const Vector2& position, float range, float extraRadius, int32_t kind,
                              List<NavTriangle*>& out) const;

private:
    struct Cell
    {
        // Not an aggregate: the lists take their node factory after construction.
        Cell() {}
        List<NavTriangle*> lists[kKindCount];
    };

    // The cell coordinate of a world coordinate, clamped into [-1, count] so that no position
    // overflows the conversion; NaN gives -1.
    static int32_t ClampedCellCoordinate(float world, int32_t count);

    DynamicGrid<Cell> cells;
};

// The vertex lookup of the mesh under construction: cells of 1 x 1 world unit over the world's
// grid, each listing every vertex whose own cell is it or one of its eight neighbours, so that one
// cell holds every vertex within one unit of any point in it.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/DynamicGrid.h"
#include "Core/Type/List.h"

class NavVertex;

class NavVertexPatchGrid
{
public:
    NavVertexPatchGrid() = default;
    NavVertexPatchGrid(const NavVertexPatchGrid&) = delete;
    NavVertexPatchGrid& operator=(const NavVertexPatchGrid&) = delete;

    void Setup(const Size& gridSize);
    // Empties the lists and frees the cells.
    void Teardown();
    void Clear();
    // Lists v in the 3 x 3 cells around its own cell that lie in the grid; nothing when its
    // position lies off the grid.
    void AddVertex(NavVertex* v);
    // The list of the position's cell, or null off the grid.
    const List<NavVertex*>* FindCellList(const Vector2& position) const;
    // The cells by index (x + y x width), for a copy of the lists: a kept build's restore appends
    // to the emptied lists what they held.
    int32_t CellCount() const { return cells.ElementCount(); }
    const List<NavVertex*>& CellList(int32_t cellIndex) const { return cells[cellIndex]; }
    void AppendToCell(int32_t cellIndex, NavVertex* v) { cells[cellIndex].PushBack(v); }
    const Size& GetSize() const { return cells.GetSize(); }
    // Exchanges the cells of two grids with the lists they hold, none copied: a kept build holds a
    // released mesh's lists this way until its next restore.
    void Swap(NavVertexPatchGrid& other) { cells.Swap(other.cells); }

private:
    bool FindCell(const Vector2& position, Point& cell) const;

    DynamicGrid<List<NavVertex*>> cells;
};

#include "Game/AI/NavMesh/NavVertexPatchGrid.h"

#include "Core/Math/MathLib.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/AI/NavMesh/NavVertex.h"

void NavVertexPatchGrid::Setup(const Size& gridSize)
{
    Teardown();
    cells.SetSize(Size(gridSize.width > 0 ? gridSize.width : 0, gridSize.height > 0 ? gridSize.height : 0));
    const int32_t count = cells.ElementCount();
    for (int32_t i = 0; i < count; ++i)
        cells[i].SetNodeFactory(g_navVertexListNodeFactory);
}

void NavVertexPatchGrid::Teardown()
{
    Clear();
    cells.SetSize(Size());
}

void NavVertexPatchGrid::Clear()
{
    // Most cells of a map hold nothing, and a world's teardown visits every one: the cells are
    // walked from the first one's address, not through a checked lookup each.
    const int32_t count = cells.ElementCount();
    if (count == 0)
        return;
    List<NavVertex*>* const cell = &cells[0];
    for (int32_t i = 0; i < count; ++i)
    {
        if (!cell[i].IsEmpty())
            cell[i].Clear();
    }
}

bool NavVertexPatchGrid::FindCell(const Vector2& position, Point& cell) const
{
    const float x = Floor(position.x);
    const float y = Floor(position.y);
    // Tested as floats, so that no position far off the grid overflows the conversion.
    if (!(x >= 0.0f && x < static_cast<float>(cells.Width()) && y >= 0.0f && y < static_cast<float>(cells.Height())))
        return false;
    cell = Point(static_cast<int32_t>(x), static_cast<int32_t>(y));
    return true;
}

void NavVertexPatchGrid::AddVertex(NavVertex* v)
{
    Point centre;
    if (!FindCell(v->Position(), centre))
        return;
    for (int32_t y = centre.y - 1; y <= centre.y + 1; ++y)
    {
        for (int32_t x = centre.x - 1; x <= centre.x + 1; ++x)
        {
            if (IsGridCoordValid(cells.GetSize(), Point(x, y)))
                cells[x + y * cells.Width()].AddUnique(v);
        }
    }
}

const List<NavVertex*>* NavVertexPatchGrid::FindCellList(const Vector2& position) const
{
    Point cell;
    if (!FindCell(position, cell))
        return nullptr;
    return &cells[cell.x + cell.y * cells.Width()];
}

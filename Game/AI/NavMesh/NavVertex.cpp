#include "Game/AI/NavMesh/NavVertex.h"

#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavTriangle.h"

namespace
{
// The blocked side's outward normal of edge (vertex index i) of t, when the edge parts walkable
// from blocked ground; a missing neighbour counts as blocked.
void AddBlockedEdgeNormal(const NavTriangle& t, int32_t i, Vector2& sum)
{
    const NavTriangle* across = t.adjTriangles[i];
    const bool isBlocked = t.IsBlocked();
    const bool isAcrossBlocked = across == nullptr || across->IsBlocked();
    if (isBlocked == isAcrossBlocked)
        return;
    Vector2 d = t.Vertex(i)->Position() - t.Vertex((i + 1) % 3)->Position();
    d.Normalize();
    sum = sum + (isBlocked ? Vector2(d.y, -d.x) : Vector2(-d.y, d.x));
}
} // namespace

NavVertex::NavVertex(const Vector2& position)
    : position(position)
{
}

void NavVertex::ComputeBlockedNormal(int32_t maxSteps)
{
    Vector2 sum;
    NavTriangle* start = triangle;
    if (!ASSERT(start != NULL))
        return;
    // One way round: across the edge that starts at the vertex.
    NavTriangle* t = start;
    bool isClosed = false;
    int32_t steps = 0;
    for (; steps <= maxSteps; ++steps)
    {
        const int32_t i = t->IndexOfVertex(this);
        if (!ASSERT_AS(i != -1, "vertexIndex != -1"))
            return;
        AddBlockedEdgeNormal(*t, i, sum);
        t = t->adjTriangles[i];
        if (t == nullptr || t == start)
        {
            isClosed = t == start;
            break;
        }
    }
    // The other way from the start, when the first walk met the edge of the mesh.
    if (!isClosed && steps <= maxSteps)
    {
        t = start;
        for (; steps <= maxSteps; ++steps)
        {
            const int32_t i = t->IndexOfVertex(this);
            if (!ASSERT_AS(i != -1, "vertexIndex != -1"))
                return;
            t = t->adjTriangles[(i + 2) % 3];
            if (t == nullptr || t == start)
                break;
            const int32_t j = t->IndexOfVertex(this);
            if (!ASSERT_AS(j != -1, "vertexIndex != -1"))
                return;
            AddBlockedEdgeNormal(*t, j, sum);
        }
    }
    ASSERT_AS(steps <= maxSteps, "fanSteps <= triangleCount");
    if (sum.Length() > 0.0f)
        sum.Normalize();
    blockedNormal = sum;
}

void NavVertex::UpdateTouchesBlocked(int32_t maxSteps)
{
    touchesBlocked = true;
    NavTriangle* start = triangle;
    if (!ASSERT(start != NULL) || start->IsBlocked())
        return;
    NavTriangle* t = start;
    for (int32_t steps = 0; steps <= maxSteps; ++steps)
    {
        const int32_t i = t->IndexOfVertex(this);
        if (!ASSERT_AS(i != -1, "vertexIndex != -1"))
            return;
        t = t->adjTriangles[i];
        if (t == nullptr || t->IsBlocked())
            return;
        if (t == start)
        {
            touchesBlocked = false;
            return;
        }
    }
    ASSERT_AS(false, "fanSteps <= triangleCount");
}

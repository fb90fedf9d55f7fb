/*
 * Keeps the links between mesh triangles consistent while the mesh is built, flipped and blocked.
 * Edge i owns slot i of both adjTriangles and edgeTypes, so a query by corner or neighbour first
 * finds a slot and then steps round the corners from it. A link is held on both sides: the edge
 * type setters write the two together, while SetAdjTriangle writes one side and leaves the other
 * to its caller. FlipEdge rewires two triangles and their outer neighbours in place, and the
 * Validate methods report sides that disagree.
 */
#include "Game/AI/NavMesh/NavTriangle.h"

#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavVertex.h"

#include <new>

namespace
{
int32_t NextCorner(int32_t i)
{
    return (i + 1) % 3;
}

int32_t PreviousCorner(int32_t i)
{
    // Adds 2 instead of subtracting 1, because -1 % 3 is -1 in C++: corner 0 gives 2 and corner 1
    // gives 0.
    return (i + 2) % 3;
}
} // namespace

NavTriangle::NavTriangle(NavVertex* a, NavVertex* b, NavVertex* c)
{
    for (int32_t i = 0; i < 3; ++i)
        edgeTypes[i] = NavTriangleEdgeType::Free;
    SetVertex(0, a);
    SetVertex(1, b);
    SetVertex(2, c);
}

NavTriangle::NavTriangle(CoveringTag, NavVertex* a, NavVertex* b, NavVertex* c)
{
    for (int32_t i = 0; i < 3; ++i)
        edgeTypes[i] = NavTriangleEdgeType::Free;
    // Stored directly, since SetVertex would redirect each corner from its mesh triangle to this
    // one. The geometry then needs its own rebuild.
    vertices[0] = a;
    vertices[1] = b;
    vertices[2] = c;
    RebuildTriangle2();
}

NavTriangle* NavTriangle::ConstructCovering(void* memory, NavVertex* a, NavVertex* b, NavVertex* c)
{
    // Placement new allocates nothing: the caller's memory must be large enough and aligned for a
    // NavTriangle, and stays the caller's to release.
    return new (memory) NavTriangle(CoveringTag(), a, b, c);
}

void NavTriangle::RebuildTriangle2()
{
    // While a corner is null, triangle2 keeps its earlier value.
    if (vertices[0] != nullptr && vertices[1] != nullptr && vertices[2] != nullptr)
        triangle2 = Triangle2(vertices[0]->Position(), vertices[1]->Position(), vertices[2]->Position());
}

int32_t NavTriangle::IndexOfVertex(const NavVertex* v) const
{
    for (int32_t i = 0; i < 3; ++i)
    {
        if (vertices[i] == v)
            return i;
    }
    return -1;
}

// A null t finds the first edge without a neighbour.
int32_t NavTriangle::IndexOfAdjTriangle(const NavTriangle* t) const
{
    for (int32_t i = 0; i < 3; ++i)
    {
        if (adjTriangles[i] == t)
            return i;
    }
    return -1;
}

void NavTriangle::SetVertex(int32_t i, NavVertex* v)
{
    vertices[i] = v;
    // A corner shared by several triangles names just one of them, the last that stored it.
    if (v != nullptr)
        v->triangle = this;
    RebuildTriangle2();
}

void NavTriangle::SetAdjTriangle(NavTriangle* t, int32_t i)
{
    // A neighbour may fill one slot only, because IndexOfAdjTriangle returns the first match. The
    // link is stored even after a report.
    ASSERT_AS(t != this, "triangle != this");
    if (t != nullptr)
    {
        ASSERT_AS(t != adjTriangles[i], "triangle == NULL || triangle != adjTriangles.At(iTriangle)");
        ASSERT_AS(t != adjTriangles[NextCorner(i)],
                  "triangle == NULL || triangle != adjTriangles.At((iTriangle + 1) % 3)");
        ASSERT_AS(t != adjTriangles[PreviousCorner(i)],
                  "triangle == NULL || triangle != adjTriangles.At((iTriangle + 2) % 3)");
    }
    adjTriangles[i] = t;
}

void NavTriangle::ClearAdjTriangles()
{
    for (int32_t i = 0; i < 3; ++i)
        adjTriangles[i] = nullptr;
}

void NavTriangle::ReplaceAdjTriangle(const NavTriangle* previous, NavTriangle* replacement)
{
    const int32_t i = IndexOfAdjTriangle(previous);
    if (ASSERT_AS(i != -1, "foundPrevTriangle"))
        adjTriangles[i] = replacement;
}

NavTriangle* NavTriangle::OppositeTriangle(const NavVertex* v) const
{
    const int32_t vertexIndex = IndexOfVertex(v);
    if (!ASSERT(vertexIndex != -1))
        return nullptr;
    // Edge k + 1 joins the two corners other than k: for corner 0 it is edge 1, from corner 1 to
    // corner 2.
    return adjTriangles[NextCorner(vertexIndex)];
}

NavVertex* NavTriangle::OppositeVertex(const NavTriangle* t) const
{
    const int32_t adjTriangleIndex = IndexOfAdjTriangle(t);
    if (!ASSERT(adjTriangleIndex != -1))
        return nullptr;
    // Edge i uses corners i and i + 1, which leaves i + 2: across edge 2 (corners 2 and 0) the
    // answer is corner 1.
    return vertices[PreviousCorner(adjTriangleIndex)];
}

const LineSegment2& NavTriangle::SharedEdge(const NavTriangle* t) const
{
    const int32_t sharedVertex = IndexOfAdjTriangle(t);
    // The returned reference needs an edge to refer to, so edge 0 stands in after a failed lookup.
    if (!ASSERT(sharedVertex != -1))
        return triangle2.Edge(0);
    return triangle2.Edge(sharedVertex);
}

NavVertex* NavTriangle::SharedEdgeVertex(const NavTriangle* t, int32_t k) const
{
    const int32_t sharedVertex = IndexOfAdjTriangle(t);
    if (!ASSERT(sharedVertex != -1))
        return nullptr;
    // Corners come in this triangle's turning order, so the neighbour lists the same two reversed.
    // For edge 2, k = 0 gives corner 2 and k = 1 gives corner 0.
    return vertices[(sharedVertex + k) % 3];
}

bool NavTriangle::IsEdgeFixedTowards(const NavTriangle* t) const
{
    const int32_t adjTriangleIndex = IndexOfAdjTriangle(t);
    if (!ASSERT(adjTriangleIndex != -1))
        return false;
    return edgeTypes[adjTriangleIndex] == NavTriangleEdgeType::Fixed;
}

void NavTriangle::SetEdgeType(int32_t i, NavTriangleEdgeType type)
{
    edgeTypes[i] = type;
    NavTriangle* adjTriangle = adjTriangles[i];
    if (adjTriangle == nullptr)
        return;
    // The neighbour numbers edges from its own corners, so the shared edge can have another index
    // there.
    const int32_t back = adjTriangle->IndexOfAdjTriangle(this);
    if (ASSERT_AS(back != -1, "otherAdjTriangleIndex != -1"))
        adjTriangle->edgeTypes[back] = type;
}

void NavTriangle::SetEdgeTypeBetween(NavTriangle* t, NavTriangleEdgeType type)
{
    const int32_t adjTriangleIndex = IndexOfAdjTriangle(t);
    const int32_t otherAdjTriangleIndex = t != nullptr ? t->IndexOfAdjTriangle(this) : -1;
    // Both lookups are reported before leaving, and a null t leaves here before it is
    // dereferenced.
    const bool isFound = ASSERT(adjTriangleIndex != -1);
    const bool isOtherFound = ASSERT(otherAdjTriangleIndex != -1);
    if (!isFound || !isOtherFound)
        return;
    edgeTypes[adjTriangleIndex] = type;
    t->edgeTypes[otherAdjTriangleIndex] = type;
}

// The order of the pair does not matter. Corners 2 and 0 give edge 2, as NextCorner(2) is 0;
// reversed, NextCorner(0) is 1 rather than 2, so the end's index, again 2, is taken.
void NavTriangle::SetEdgeTypeOfVertexPair(const NavVertex* start, const NavVertex* end, NavTriangleEdgeType type)
{
    const int32_t startIndex = IndexOfVertex(start);
    const int32_t endIndex = IndexOfVertex(end);
    const bool hasStart = ASSERT_AS(startIndex != -1, "HasVertex(startVertex)");
    const bool hasEnd = ASSERT_AS(endIndex != -1, "HasVertex(endVertex)");
    if (!hasStart || !hasEnd)
        return;
    // The edge of the pair is the one from the earlier corner in turning order.
    const int32_t i = NextCorner(startIndex) == endIndex ? startIndex : endIndex;
    // An edge on the mesh's border keeps its type, which ValidateEdgeTypes expects to be Fixed.
    if (adjTriangles[i] != nullptr)
        SetEdgeType(i, type);
}

void NavTriangle::SetAllEdgesFixed()
{
    for (int32_t i = 0; i < 3; ++i)
        SetEdgeType(i, NavTriangleEdgeType::Fixed);
}

void NavTriangle::UnfixEdgesTowardsUnblocked()
{
    for (int32_t i = 0; i < 3; ++i)
    {
        const NavTriangle* adjTriangle = adjTriangles[i];
        // Only the neighbour's count is read. This triangle must itself be unblocked, or it would
        // lose edges that have to stay Fixed.
        if (adjTriangle != nullptr && edgeTypes[i] == NavTriangleEdgeType::Fixed && adjTriangle->blockerCount <= 0)
            SetEdgeType(i, NavTriangleEdgeType::Free);
    }
}

void NavTriangle::FixEdgesTowardsBlocked()
{
    for (int32_t i = 0; i < 3; ++i)
    {
        const NavTriangle* adjTriangle = adjTriangles[i];
        if (adjTriangle != nullptr && edgeTypes[i] == NavTriangleEdgeType::Free && adjTriangle->blockerCount > 0)
            SetEdgeType(i, NavTriangleEdgeType::Fixed);
    }
}

float NavTriangle::EdgeWidth(int32_t i) const
{
    // A length of 4 with clearances 0.5 and 1 gives 5 when Free, and 0 when Fixed.
    if (edgeTypes[i] == NavTriangleEdgeType::Fixed)
        return 0.0f;
    return triangle2.Edge(i).delta.Length() + Max(vertices[i]->clearance, vertices[NextCorner(i)]->clearance);
}

bool NavTriangle::FlipEdge(NavTriangle* t)
{
    NavTriangle* a = t;
    const int32_t b = IndexOfAdjTriangle(a);
    if (!ASSERT_AS(b != -1, "adjTriangleIndex != -1"))
        return false;
    ASSERT_AS(edgeTypes[b] != NavTriangleEdgeType::Fixed, "edgeTypes.At(nextIndex) != NavTriangleEdgeType::Fixed");

    // The shared edge runs from v2 to v1 here. The neighbour turns the same way, so there it runs
    // from v1 to v2, and v2 must follow v1. v3 and v4 are the corners off that edge.
    NavVertex* v2 = vertices[b];
    NavVertex* v1 = vertices[NextCorner(b)];
    NavVertex* v3 = vertices[PreviousCorner(b)];
    const int32_t d = a->IndexOfVertex(v1);
    bool isQuadrilateral = ASSERT_AS(d != -1, "adjTriangle->HasVertex(v1)");
    // Each check stands left of the &&, so it runs and reports even after an earlier one failed.
    isQuadrilateral =
        ASSERT_AS(a->IndexOfVertex(v2) == NextCorner(d) || d == -1, "adjTriangle->HasVertex(v2)") && isQuadrilateral;
    isQuadrilateral = ASSERT_AS(!a->HasVertex(v3), "!adjTriangle->HasVertex(v3)") && isQuadrilateral;
    if (!isQuadrilateral)
        return false;
    NavVertex* v4 = a->vertices[PreviousCorner(d)];
    isQuadrilateral = ASSERT_AS(!HasVertex(v4), "!HasVertex(v4)");

    // Across the outer edges lie t1a (v3-v2), t1b (v1-v3), t2a (v2-v4) and t2b (v4-v1). Neighbours
    // and types are copied first, because the writes below overwrite their slots.
    NavTriangle* t1b = adjTriangles[NextCorner(b)];
    NavTriangle* t1a = adjTriangles[PreviousCorner(b)];
    NavTriangle* t2a = a->adjTriangles[NextCorner(d)];
    NavTriangle* t2b = a->adjTriangles[PreviousCorner(d)];
    const NavTriangleEdgeType e1b = edgeTypes[NextCorner(b)];
    const NavTriangleEdgeType e1a = edgeTypes[PreviousCorner(b)];
    const NavTriangleEdgeType e2a = a->edgeTypes[NextCorner(d)];
    const NavTriangleEdgeType e2b = a->edgeTypes[PreviousCorner(d)];
    for (const NavTriangle* outer : {t1a, t1b, t2a, t2b})
        isQuadrilateral =
            ASSERT_AS(outer != this && outer != a, "outerTriangle != this && outerTriangle != adjTriangle") &&
            isQuadrilateral;
    // Outer neighbours must differ pairwise, but several may be null at the mesh's border.
    isQuadrilateral = ASSERT_AS(t1a != t1b || t1a == NULL, "t1a != t1b || t1a == NULL") && isQuadrilateral;
    isQuadrilateral = ASSERT_AS(t1a != t2a || t1a == NULL, "t1a != t2a || t1a == NULL") && isQuadrilateral;
    isQuadrilateral = ASSERT_AS(t1a != t2b || t1a == NULL, "t1a != t2b || t1a == NULL") && isQuadrilateral;
    isQuadrilateral = ASSERT_AS(t1b != t2a || t1b == NULL, "t1b != t2a || t1b == NULL") && isQuadrilateral;
    isQuadrilateral = ASSERT_AS(t1b != t2b || t1b == NULL, "t1b != t2b || t1b == NULL") && isQuadrilateral;
    isQuadrilateral = ASSERT_AS(t2a != t2b || t2a == NULL, "t2a != t2b || t2a == NULL") && isQuadrilateral;
    // Nothing has been written up to here, so a refused flip leaves both triangles as they were.
    if (!isQuadrilateral)
        return false;

    // This becomes v3, v2, v4 and the neighbour v3, v4, v1, with the new diagonal as edge 2 here
    // and edge 0 there. Both keep their turning direction only if the quadrilateral is convex,
    // which the caller must ensure.
    SetVertex(0, v3);
    SetVertex(1, v2);
    SetVertex(2, v4);
    // Slots are written directly: SetAdjTriangle would compare against links not yet replaced and
    // report duplicates.
    adjTriangles[0] = t1a;
    adjTriangles[1] = t2a;
    adjTriangles[2] = a;
    edgeTypes[0] = e1a;
    edgeTypes[1] = e2a;
    edgeTypes[2] = NavTriangleEdgeType::Free;

    a->SetVertex(0, v3);
    a->SetVertex(1, v4);
    a->SetVertex(2, v1);
    a->adjTriangles[0] = this;
    a->adjTriangles[1] = t2b;
    a->adjTriangles[2] = t1b;
    a->edgeTypes[0] = NavTriangleEdgeType::Free;
    a->edgeTypes[1] = e2b;
    a->edgeTypes[2] = e1b;

    // The edge to t2a passed from the neighbour to this triangle, and the edge to t1b the other
    // way. t1a and t2b still border the same triangle, so their links stand.
    if (t2a != nullptr)
        t2a->ReplaceAdjTriangle(a, this);
    if (t1b != nullptr)
        t1b->ReplaceAdjTriangle(this, a);
    return true;
}

void NavTriangle::ValidateAdjacency() const
{
    for (int32_t i = 0; i < 3; ++i)
    {
        const NavTriangle* adjTriangle = adjTriangles[i];
        if (adjTriangle == nullptr)
            continue;
        const int32_t adjTriangleIndex = IndexOfAdjTriangle(adjTriangle);
        // Fails when one neighbour fills two slots, as the lookup stops at the first.
        ASSERT_AS(i == adjTriangleIndex || adjTriangle == NULL, "i == adjTriangleIndex || adjTriangle == NULL");
        const NavVertex* firstSharedVertex = vertices[i];
        const NavVertex* secondSharedVertex = vertices[NextCorner(i)];
        ASSERT_AS(adjTriangle->HasVertex(firstSharedVertex) && adjTriangle->HasVertex(secondSharedVertex),
                  "adjTriangle->HasVertex(firstSharedVertex) && adjTriangle->HasVertex(secondSharedVertex)");
        ASSERT_AS(adjTriangle->IndexOfAdjTriangle(this) != -1, "adjTriangle->IndexOfAdjTriangle(this) != -1");
    }
}

void NavTriangle::ValidateEdgeTypes() const
{
    for (int32_t i = 0; i < 3; ++i)
    {
        const NavTriangle* adjTriangle = adjTriangles[i];
        // New triangles start with Free edges, so border edges must have been fixed before this
        // runs.
        if (adjTriangle == nullptr || blockerCount > 0)
        {
            ASSERT_AS(EdgeType(i) == NavTriangleEdgeType::Fixed, "EdgeType(i) == NavTriangleEdgeType::Fixed");
            continue;
        }
        const int32_t thisIndexFromAdjTriangle = adjTriangle->IndexOfAdjTriangle(this);
        // A link missing on the other side is left to ValidateAdjacency to report.
        if (thisIndexFromAdjTriangle != -1)
            ASSERT_AS(EdgeType(i) == adjTriangle->EdgeType(thisIndexFromAdjTriangle),
                      "EdgeType(i) == adjTriangle->EdgeType(thisIndexFromAdjTriangle)");
    }
}

// A triangle of the navigation mesh: its corners, its neighbour across each edge, the edge types
// and its cached geometry, with the working fields of path and closest-point searches and the
// towers that cover it. Every mesh triangle turns the same way (cross(V1 - V0, V2 - V0) < 0); edge
// i joins corner i to corner i + 1, and the neighbour across it shares those two corners and the
// edge's type. A triangle is blocked while its blockerCount is above 0, and then all its edges are
// Fixed.
#pragma once

#include "Core/Math/Triangle2.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/FixedArray.h"
#include "Game/AI/NavMesh/NavTriangleEdgeType.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class NavVertex;

class NavTriangle
{
public:
    static constexpr int32_t kCoveringTeamCount = 2;

    // Every edge Free, no neighbours; each corner's triangle becomes this one.
    NavTriangle(NavVertex* a, NavVertex* b, NavVertex* c);
    // The same, leaving the corners' triangles alone: covering triangles are not part of the mesh.
    static NavTriangle* ConstructCovering(void* memory, NavVertex* a, NavVertex* b, NavVertex* c);
    NavTriangle(const NavTriangle&) = delete;
    NavTriangle& operator=(const NavTriangle&) = delete;

    NavVertex* Vertex(int32_t i) const { return vertices[i]; }
    NavTriangleEdgeType EdgeType(int32_t i) const { return edgeTypes[i]; }
    const Triangle2& GetTriangle2() const { return triangle2; }
    bool IsBlocked() const { return blockerCount > 0; }

    // 0 to 2, or -1 when absent.
    int32_t IndexOfVertex(const NavVertex* v) const;
    int32_t IndexOfAdjTriangle(const NavTriangle* t) const;
    bool HasVertex(const NavVertex* v) const { return IndexOfVertex(v) != -1; }

    // Stores the corner, makes this the corner's triangle and rebuilds the geometry.
    void SetVertex(int32_t i, NavVertex* v);
    void SetAdjTriangle(NavTriangle* t, int32_t i);
    void ClearAdjTriangles();
    void ReplaceAdjTriangle(const NavTriangle* previous, NavTriangle* replacement);

    // The neighbour across the edge that does not touch v.
    NavTriangle* OppositeTriangle(const NavVertex* v) const;
    // The corner that is not on the edge shared with t.
    NavVertex* OppositeVertex(const NavTriangle* t) const;
    const LineSegment2& SharedEdge(const NavTriangle* t) const;
    // Corner k (0 or 1) of the edge shared with t.
    NavVertex* SharedEdgeVertex(const NavTriangle* t, int32_t k) const;
    bool IsEdgeFixedTowards(const NavTriangle* t) const;

    // Each sets the type on this triangle and on the neighbour across the edge, when there is one.
    void SetEdgeType(int32_t i, NavTriangleEdgeType type);
    void SetEdgeTypeBetween(NavTriangle* t, NavTriangleEdgeType type);
    void SetEdgeTypeOfVertexPair(const NavVertex* start, const NavVertex* end, NavTriangleEdgeType type);
    void SetAllEdgesFixed();
    void UnfixEdgesTowardsUnblocked();
    void FixEdgesTowardsBlocked();

    // 0 for a Fixed edge, else its length plus the larger clearance of its corners.
    float EdgeWidth(int32_t i) const;
    // Turns the diagonal of this triangle and its neighbour t round: each keeps its outer edges'
    // types, the new diagonal is Free. False, after the report, when the two do not form a
    // quadrilateral of the mesh.
    bool FlipEdge(NavTriangle* t);

    // The invariant checks run after every build; each broken one is reported.
    void ValidateAdjacency() const;
    void ValidateEdgeTypes() const;

    FixedArray<NavVertex*, 3> vertices;
    FixedArray<NavTriangle*, 3> adjTriangles;
    FixedArray<NavTriangleEdgeType, 3> edgeTypes;
    Triangle2 triangle2;
    int32_t id = -1;
    int32_t regionId = -1;
    int32_t pathSearchId = -1;
    NavTriangle* pathParent = nullptr;
    float pathCost = 0.0f;
    float pathEstimate = 0.0f;
    bool isOpen = false;
    bool isClosed = false;
    FixedArray<Vector2, 2> pathEntryPoints;
    // Per team index 0 and 1, the towers whose attack range reaches the triangle.
    FixedArray<EntityList, kCoveringTeamCount> coveringTowers;
    int32_t blockerCount = 0;
    int32_t closestPointSearchId = -1;

private:
    struct CoveringTag
    {
    };
    NavTriangle(CoveringTag, NavVertex* a, NavVertex* b, NavVertex* c);
    void RebuildTriangle2();
};

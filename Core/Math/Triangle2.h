// A triangle on the ground plane with its three edges, edge i running from
// vertex i to vertex i + 1 (mod 3). Navigation-mesh cells and painted
// triangles are these. A point is inside when it lies on the negative side of
// all three edges, so inside triangles are wound clockwise in x-y terms.
#pragma once

#include "Core/Math/LineSegment2.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>

struct Capsule2;

class Triangle2
{
public:
    // Which side of an edge's line a point lies on (SideOfEdge).
    static constexpr int32_t kSidePositive = 0;
    static constexpr int32_t kSideNegative = 1;
    static constexpr int32_t kSideOnLine = 2;

    Triangle2() = default;
    Triangle2(const Vector2& v0, const Vector2& v1, const Vector2& v2);

    const Vector2& Vertex(int32_t i) const { return vertices[i]; }
    const LineSegment2& Edge(int32_t i) const { return edges[i]; }

    // By the numerically stable form of Heron's formula; 0 for colinear vertices.
    float Area() const;
    // Componentwise minimum and maximum of the vertices.
    void Bounds(Vector2& minimum, Vector2& maximum) const;
    Vector2 Centroid() const;
    // kSidePositive, kSideNegative or kSideOnLine of p against edge i.
    int32_t SideOfEdge(int32_t i, const Vector2& p) const;
    // The outward unit normal of edge i.
    Vector2 EdgeNormal(int32_t i) const;
    // The point of the triangle's boundary nearest to p, with its squared
    // distance (0 within 0.0001 of the boundary) and whether p is inside.
    Vector2 ClosestPoint(const Vector2& p, float& distanceSquared, bool& isInside) const;
    // The outward normal at the boundary point nearest to p: at a corner the
    // normalised sum of the normals of the edges that meet there.
    Vector2 NormalAt(const Vector2& p) const;
    // The index of the nearest edge closer than maxDistance, or -1.
    int32_t FindEdgeWithin(const Vector2& p, float maxDistance) const;
    // True when an edge touches the capsule.
    bool IntersectsCapsule(const Capsule2& capsule) const;

private:
    FixedArray<Vector2, 3> vertices;
    FixedArray<LineSegment2, 3> edges;
};

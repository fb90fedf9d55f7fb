/*
 * Answers area, side, nearest-point and normal queries for a planar triangle kept as vertices and
 * matching edges. The constructor derives the edges from the vertices, and queries read either, so
 * both must describe the same triangle. Side tests read the sign of a cross product and so depend
 * on the winding; nearest-point queries compare squared distances to the three edges.
 */
#include "Core/Math/Triangle2.h"

#include "Core/Math/Capsule2.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"

namespace
{
// Closer to the boundary than this (squared) counts as on it.
constexpr float kOnBoundarySquared = 0.0001f;
// Edges whose nearest points lie this close (squared) share the normal at a corner.
constexpr float kCornerSquared = 0.00001f;

void Swap(float& a, float& b)
{
    const float swap = a;
    a = b;
    b = swap;
}

// Triangle2::kSidePositive, kSideNegative or kSideOnLine of p against the line from vi to vj.
int32_t EdgeSideOf(const Vector2& vi, const Vector2& vj, const Vector2& p)
{
    // Cross product of the edge and p - vi, rounded to float before its sign is read. With vi (0,
    // 0), vj (1, 0) and p (0, 1) it is 1, so the left of an edge is positive.
    const double py = p.y, px = p.x, ix = vi.x, iy = vi.y;
    const float k = static_cast<float>((py - iy) * (vj.x - ix) - (vj.y - iy) * (px - ix));
    if (k > 0.0f)
        return Triangle2::kSidePositive;
    if (k < 0.0f)
        return Triangle2::kSideNegative;
    return Triangle2::kSideOnLine;
}
}

Triangle2::Triangle2(const Vector2& v0, const Vector2& v1, const Vector2& v2)
{
    vertices[0] = v0;
    vertices[1] = v1;
    vertices[2] = v2;
    for (int32_t i = 0; i < 3; ++i)
        edges[i] = LineSegment2(vertices[i], vertices[(i + 1) % 3] - vertices[i]);
}

float Triangle2::Area() const
{
    float a = edges[0].delta.Length();
    float b = edges[1].delta.Length();
    float c = edges[2].delta.Length();
    // Three swaps sort the sides to a >= b >= c, which the stable formula needs. Sides 3, 4, 5
    // become 5, 4, 3; the product is 12 * 2 * 4 * 6 = 576 and the area 0.25 * 24 = 6.
    if (a < b)
        Swap(a, b);
    if (b < c)
        Swap(b, c);
    if (a < b)
        Swap(a, b);
    ASSERT(a >= b);
    ASSERT(b >= c);
    const double ad = a, bd = b, cd = c;
    // In a flat triangle rounding can leave the longest side above the sum of the others, which
    // would put a negative number under the root.
    if (static_cast<float>(cd - (ad - bd)) < 0.0f)
        return 0.0f;
    const float product = static_cast<float>((ad + (bd + cd)) * (cd - (ad - bd)) * (cd + (ad - bd)) * (ad + (bd - cd)));
    return static_cast<float>(0.25 * Sqrt(product));
}

void Triangle2::Bounds(Vector2& minimum, Vector2& maximum) const
{
    minimum = vertices[0];
    maximum = vertices[0];
    for (int32_t i = 1; i < 3; ++i)
    {
        minimum = Vector2(Min(minimum.x, vertices[i].x), Min(minimum.y, vertices[i].y));
        maximum = Vector2(Max(maximum.x, vertices[i].x), Max(maximum.y, vertices[i].y));
    }
}

Vector2 Triangle2::Centroid() const
{
    const Vector2 sum = vertices[0] + vertices[1] + vertices[2];
    return Vector2(sum.x / 3.0f, sum.y / 3.0f);
}

int32_t Triangle2::SideOfEdge(int32_t i, const Vector2& p) const
{
    return EdgeSideOf(vertices[i], vertices[(i + 1) % 3], p);
}

// The edge from (0, 0) to (0, 1) gives (-1, 0), pointing away from its negative side.
Vector2 Triangle2::EdgeNormal(int32_t i) const
{
    Vector2 n = vertices[i] - vertices[(i + 1) % 3];
    n.Normalize();
    return Vector2(n.y, -n.x);
}

Vector2 Triangle2::ClosestPoint(const Vector2& p, float& distanceSquared, bool& isInside) const
{
    // Navigation asks this of several triangles for every moving unit each tick: the corners and
    // edges are read without a check of each index, which the loops keep in range.
    const Vector2* corner = &vertices[0];
    const LineSegment2* edgeOf = &edges[0];
    Vector2 closest;
    float nearest = 0.0f;
    for (int32_t i = 0; i < 3; ++i)
    {
        const LineSegment2& edge = edgeOf[i];
        const Vector2 q = edge.origin + edge.delta * edge.ClosestT(p, true);
        const float squared = (p - q).LengthSquared();
        if (i == 0 || squared < nearest)
        {
            nearest = squared;
            closest = q;
        }
    }
    isInside = true;
    // Within 0.01 of the boundary the side test is skipped, so p counts as inside even when it
    // lies just outside.
    if (nearest < kOnBoundarySquared)
    {
        distanceSquared = 0.0f;
        return closest;
    }
    distanceSquared = nearest;
    // Off any one edge's inner side the point is outside: the first such edge settles it.
    for (int32_t i = 0; i < 3 && isInside; ++i)
        isInside = EdgeSideOf(corner[i], corner[(i + 1) % 3], p) == kSideNegative;
    return closest;
}

Vector2 Triangle2::NormalAt(const Vector2& p) const
{
    float squared[3];
    for (int32_t i = 0; i < 3; ++i)
    {
        const LineSegment2& edge = edges[i];
        const Vector2 q = edge.origin + edge.delta * edge.ClosestT(p, true);
        squared[i] = (p - q).LengthSquared();
    }

    Vector2 sum;
    bool isOnEdge = false;
    for (int32_t i = 0; i < 3; ++i)
    {
        // Passes within about 0.003 of the edge. At a corner two edges pass, and normals (-1, 0)
        // and (0, -1) give about (-0.71, -0.71).
        if (IsEqual(squared[i], 0.0f, kCornerSquared))
        {
            sum = sum + EdgeNormal(i);
            isOnEdge = true;
        }
    }
    if (isOnEdge)
        return sum.Normalize();

    int32_t nearest = 0;
    for (int32_t i = 1; i < 3; ++i)
    {
        if (squared[i] < squared[nearest])
            nearest = i;
    }
    return EdgeNormal(nearest);
}

int32_t Triangle2::FindEdgeWithin(const Vector2& p, float maxDistance) const
{
    int32_t found = -1;
    // Starting at the limit lets one strict comparison check both range and nearness: an edge
    // exactly at maxDistance is not found, and a tie keeps the lower index.
    float nearest = maxDistance;
    for (int32_t i = 0; i < 3; ++i)
    {
        Vector2 dir;
        const float distance = edges[i].Distance(p, dir);
        if (distance < nearest)
        {
            nearest = distance;
            found = i;
        }
    }
    return found;
}

// A capsule wholly inside the triangle that reaches no edge gives false.
bool Triangle2::IntersectsCapsule(const Capsule2& capsule) const
{
    for (int32_t i = 0; i < 3; ++i)
    {
        if (capsule.IntersectsSegment(edges[i]))
            return true;
    }
    return false;
}

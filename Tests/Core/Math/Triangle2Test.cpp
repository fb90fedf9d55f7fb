/*
 * Checks the geometry of a 2D triangle: edges, area, bounds, side tests, outward normals,
 * nearest-point queries and overlap with a capsule. Many of the tests share the right triangle
 * from Corner(), whose edge 0 lies on x = 0, edge 1 is the slanted one and edge 2 lies on y = 0,
 * so expected values can be worked out by hand. The side, normal and nearest-edge queries use the
 * same edge numbering. Where degenerate or invalid input matters, an OutputCapture is created
 * before the call so that it records the assertions raised.
 */
#include "Core/Math/Triangle2.h"

#include "Core/Math/Capsule2.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Absolute rather than relative, which suits expected values of about 1 as used here.
constexpr float kTriangle2Tolerance = 1e-6f;

// Wound clockwise in x-y terms, so points inside lie on the negative side of every edge.
Triangle2 Corner()
{
    // The positive side of each edge is therefore the outward one, which the side and normal tests
    // rely on.
    return Triangle2(Vector2(0, 0), Vector2(0, 1), Vector2(1, 0));
}

TEST(Triangle2Test, EdgesRunFromEachVertexToTheNext)
{
    const Triangle2 triangle(Vector2(1, 2), Vector2(4, 6), Vector2(-1, 0));
    EXPECT_EQ(1.0f, triangle.Edge(0).origin.x);
    EXPECT_EQ(4.0f, triangle.Edge(0).delta.y);
    EXPECT_EQ(-5.0f, triangle.Edge(1).delta.x);
    EXPECT_EQ(-1.0f, triangle.Edge(2).origin.x);
    // Edge 2 wraps round to vertex 0: (1, 2) - (-1, 0) = (2, 2).
    EXPECT_EQ(2.0f, triangle.Edge(2).delta.x);
    EXPECT_EQ(2.0f, triangle.Edge(2).delta.y);
}

TEST(Triangle2Test, Area)
{
    OutputCapture capture;
    const struct
    {
        Triangle2 triangle;
        float area;
    } cases[] = {
        {Triangle2(Vector2(0, 0), Vector2(3, 0), Vector2(0, 4)), 6.0f},
        {Triangle2(Vector2(0, 0), Vector2(0, 4), Vector2(3, 0)), 6.0f},
        {Triangle2(Vector2(0, 0), Vector2(1, 0), Vector2(2, 0)), 0.0f},
        {Triangle2(Vector2(1, 1), Vector2(1, 1), Vector2(1, 1)), 0.0f},
        {Triangle2(Vector2(-2, 1), Vector2(4, 1), Vector2(0, 6)), 15.0f},
    };
    // The first two rows are one triangle in opposite windings, so the area has to be unsigned: 3
    // * 4 / 2 = 6 both times. The last row has a base of 6 on y = 1 and a height of 5, giving 15.
    for (const auto& c : cases)
        EXPECT_NEAR(c.area, c.triangle.Area(), 1e-5f);
    // Collinear and coincident vertices are accepted input: they give zero area without an
    // assertion.
    EXPECT_TRUE(capture.IsClean());
}

TEST(Triangle2Test, BoundsAndCentroid)
{
    const Triangle2 triangle(Vector2(-2, 1), Vector2(4, 1), Vector2(1, 7));
    Vector2 minimum;
    Vector2 maximum;
    triangle.Bounds(minimum, maximum);
    EXPECT_EQ(-2.0f, minimum.x);
    EXPECT_EQ(1.0f, minimum.y);
    EXPECT_EQ(4.0f, maximum.x);
    EXPECT_EQ(7.0f, maximum.y);
    // The mean of the vertices: x = (-2 + 4 + 1) / 3 = 1 and y = (1 + 1 + 7) / 3 = 3.
    const Vector2 centroid = triangle.Centroid();
    EXPECT_FLOAT_EQ(1.0f, centroid.x);
    EXPECT_FLOAT_EQ(3.0f, centroid.y);
}

TEST(Triangle2Test, SideOfEdge)
{
    const Triangle2 triangle = Corner();
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(Triangle2::kSideNegative, triangle.SideOfEdge(i, Vector2(0.2f, 0.2f))) << i;
    EXPECT_EQ(Triangle2::kSidePositive, triangle.SideOfEdge(0, Vector2(-1, 0.5f)));
    EXPECT_EQ(Triangle2::kSideOnLine, triangle.SideOfEdge(0, Vector2(0, 0.5f)));
    // (0, 7) is far past the end of edge 0, so the side is taken against the infinite line and not
    // the segment.
    EXPECT_EQ(Triangle2::kSideOnLine, triangle.SideOfEdge(0, Vector2(0, 7)));
    EXPECT_EQ(Triangle2::kSidePositive, triangle.SideOfEdge(1, Vector2(1, 1)));
    EXPECT_EQ(Triangle2::kSidePositive, triangle.SideOfEdge(2, Vector2(0.5f, -1)));
}

TEST(Triangle2Test, EdgeNormalPointsOutward)
{
    const Triangle2 triangle = Corner();
    const Vector2 n0 = triangle.EdgeNormal(0);
    EXPECT_NEAR(-1.0f, n0.x, kTriangle2Tolerance);
    EXPECT_NEAR(0.0f, n0.y, kTriangle2Tolerance);
    // Edge 1 runs along (1, -1), so its outward unit normal is (1, 1) divided by the square root
    // of 2.
    const Vector2 n1 = triangle.EdgeNormal(1);
    EXPECT_NEAR(0.70710678f, n1.x, kTriangle2Tolerance);
    EXPECT_NEAR(0.70710678f, n1.y, kTriangle2Tolerance);
    const Vector2 n2 = triangle.EdgeNormal(2);
    EXPECT_NEAR(0.0f, n2.x, kTriangle2Tolerance);
    EXPECT_NEAR(-1.0f, n2.y, kTriangle2Tolerance);
}

TEST(Triangle2Test, ClosestPoint)
{
    const Triangle2 triangle = Corner();
    const struct
    {
        const char* name;
        Vector2 p;
        Vector2 closest;
        float distanceSquared;
        bool isInside;
    } cases[] = {
        {"a vertex", Vector2(0, 1), Vector2(0, 1), 0.0f, true},
        {"near the boundary", Vector2(0.005f, 0.5f), Vector2(0, 0.5f), 0.0f, true},
        {"near the boundary, outside", Vector2(-0.005f, 0.5f), Vector2(0, 0.5f), 0.0f, true},
        {"inside, equally near two edges", Vector2(0.2f, 0.2f), Vector2(0, 0.2f), 0.04f, true},
        {"outside", Vector2(-1, 0.5f), Vector2(0, 0.5f), 1.0f, false},
        {"beyond a corner", Vector2(2, -1), Vector2(1, 0), 2.0f, false},
    };
    // At 0.005 from edge 0 the query snaps to the boundary: the distance is 0 and not 0.000025,
    // and the point counts as inside from either side. At (0.2, 0.2) edges 0 and 2 are equally
    // near and the lower index wins. From (2, -1) the nearest point is the corner (1, 0), at 1 + 1
    // = 2 squared.
    for (const auto& c : cases)
    {
        // No squared distance is negative, so an output that the call leaves unwritten fails the
        // check.
        float distanceSquared = -1.0f;
        bool isInside = false;
        const Vector2 closest = triangle.ClosestPoint(c.p, distanceSquared, isInside);
        EXPECT_NEAR(c.closest.x, closest.x, kTriangle2Tolerance) << c.name;
        EXPECT_NEAR(c.closest.y, closest.y, kTriangle2Tolerance) << c.name;
        EXPECT_NEAR(c.distanceSquared, distanceSquared, kTriangle2Tolerance) << c.name;
        EXPECT_EQ(c.isInside, isInside) << c.name;
    }
}

TEST(Triangle2Test, NormalAt)
{
    const Triangle2 triangle = Corner();
    // At a corner the normals of both edges meeting there are blended.
    const Vector2 corner = triangle.NormalAt(Vector2(0, 0));
    // Edges 2 and 0 meet here: (0, -1) + (-1, 0) = (-1, -1), scaled to unit length.
    EXPECT_NEAR(-0.70710678f, corner.x, kTriangle2Tolerance);
    EXPECT_NEAR(-0.70710678f, corner.y, kTriangle2Tolerance);
    const Vector2 onEdge = triangle.NormalAt(Vector2(0.5f, 0));
    EXPECT_NEAR(0.0f, onEdge.x, kTriangle2Tolerance);
    EXPECT_NEAR(-1.0f, onEdge.y, kTriangle2Tolerance);
    const Vector2 outside = triangle.NormalAt(Vector2(-1, 0.5f));
    EXPECT_NEAR(-1.0f, outside.x, kTriangle2Tolerance);
    EXPECT_NEAR(0.0f, outside.y, kTriangle2Tolerance);
    // Equally near two edges, off the boundary: the first of them.
    const Vector2 tie = triangle.NormalAt(Vector2(0.2f, 0.2f));
    EXPECT_NEAR(-1.0f, tie.x, kTriangle2Tolerance);
    EXPECT_NEAR(0.0f, tie.y, kTriangle2Tolerance);
}

TEST(Triangle2Test, FindEdgeWithin)
{
    const Triangle2 triangle = Corner();
    EXPECT_EQ(0, triangle.FindEdgeWithin(Vector2(-0.5f, 0.5f), 1.0f));
    EXPECT_EQ(-1, triangle.FindEdgeWithin(Vector2(-0.5f, 0.5f), 0.4f));
    EXPECT_EQ(-1, triangle.FindEdgeWithin(Vector2(-0.5f, 0.5f), 0.5f)); // below, not at
    EXPECT_EQ(2, triangle.FindEdgeWithin(Vector2(0.5f, -0.25f), 1.0f));
    // (1, 1) is about 0.71 from the slanted edge but 1 from the nearest ends of the other two.
    EXPECT_EQ(1, triangle.FindEdgeWithin(Vector2(1, 1), 1.0f));
    EXPECT_EQ(0, triangle.FindEdgeWithin(Vector2(0.2f, 0.2f), 1.0f)); // a tie: the first
}

TEST(Triangle2Test, IntersectsCapsule)
{
    const Triangle2 triangle = Corner();
    EXPECT_TRUE(triangle.IntersectsCapsule(Capsule2(LineSegment2(Vector2(-2, 0.5f), Vector2(4, 0)), 0.1f)));
    // The segment's second argument is an offset, not an end point: this one stops at (-0.5, 0.5),
    // 0.5 short of edge 0, so a radius of 0.6 reaches the triangle and 0.4 does not.
    EXPECT_TRUE(triangle.IntersectsCapsule(Capsule2(LineSegment2(Vector2(-2, 0.5f), Vector2(1.5f, 0)), 0.6f)));
    EXPECT_FALSE(triangle.IntersectsCapsule(Capsule2(LineSegment2(Vector2(-2, 0.5f), Vector2(1.5f, 0)), 0.4f)));
    EXPECT_FALSE(triangle.IntersectsCapsule(Capsule2(LineSegment2(Vector2(3, 3), Vector2(1, 0)), 1.0f)));
}

TEST(Triangle2Test, BadEdgeIndexAsserts)
{
    OutputCapture capture;
    // Valid edge indices are 0 to 2, so 3 is the first one out of range.
    Corner().SideOfEdge(3, Vector2(0, 0));
    EXPECT_FALSE(capture.Asserts().empty());
    EXPECT_EQ("IsIndexValid(i)", capture.Asserts()[0]);
}
}

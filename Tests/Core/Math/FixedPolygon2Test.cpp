/*
 * Exercises a polygon of at most four vertices: point containment, edges, crossings with segments
 * and triangles, and storage. The geometric tests share one 2 by 2 square with a corner at the
 * origin, so expected answers can be read off its coordinates. The storage tests write a polygon
 * to a recording archive and read it into one that already holds the square, which shows what a
 * read replaces and what a refused read leaves alone.
 */
#include "Core/Math/FixedPolygon2.h"

#include "Core/Math/Triangle2.h"
#include "Support/OutputCapture.h"
#include "Support/VectorRecordingArchive.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{
// Keeps the points in the order given, so edge i starts at point i. Pass no more than four, the
// most a polygon takes.
FixedPolygon2 MakePolygon(std::initializer_list<Vector2> points)
{
    FixedPolygon2 polygon;
    for (const Vector2& p : points)
        polygon.vertices.PushBack(p);
    return polygon;
}

FixedPolygon2 Square()
{
    return MakePolygon({Vector2(0, 0), Vector2(0, 2), Vector2(2, 2), Vector2(2, 0)});
}

// The bottom edge (y = 0) counts as inside and the top edge (y = 2) as outside, so squares stacked
// in y would not both claim a point on their shared edge.
TEST(FixedPolygon2Test, ContainsIsHalfOpenInY)
{
    const FixedPolygon2 square = Square();
    EXPECT_TRUE(square.Contains(Vector2(1, 1)));
    EXPECT_TRUE(square.Contains(Vector2(1, 0)));
    EXPECT_FALSE(square.Contains(Vector2(1, 2)));
    EXPECT_FALSE(square.Contains(Vector2(2.5f, 1)));
}

TEST(FixedPolygon2Test, EdgeWrapsToTheFirstVertex)
{
    const FixedPolygon2 square = Square();
    // Edge 3 starts at the last vertex (2, 0) and must come back to vertex 0 at (0, 0), hence the
    // delta (-2, 0).
    const LineSegment2 last = square.Edge(3);
    EXPECT_EQ(2.0f, last.origin.x);
    EXPECT_EQ(0.0f, last.origin.y);
    EXPECT_EQ(-2.0f, last.delta.x);
    EXPECT_EQ(0.0f, last.delta.y);

    OutputCapture capture;
    // With no vertices even index 0 is out of range. The capture must exist before this call to
    // collect the assertion.
    FixedPolygon2().Edge(0);
    EXPECT_EQ(std::vector<std::string>{"IsIndexValid(i)"}, capture.Asserts());
}

// The second argument of a segment is its delta, not its end: the first one runs from (-1, 1) to
// (3, 1). Only a crossing of the outline counts, so a segment with both ends inside gives false.
// The last passes above the square at y = 3; read as an end point, (5, 0) would make it cross.
TEST(FixedPolygon2Test, IntersectsSegment)
{
    const FixedPolygon2 square = Square();
    EXPECT_TRUE(square.IntersectsSegment(LineSegment2(Vector2(-1, 1), Vector2(4, 0))));
    EXPECT_TRUE(square.IntersectsSegment(LineSegment2(Vector2(1, 1), Vector2(3, 3))));
    EXPECT_FALSE(square.IntersectsSegment(LineSegment2(Vector2(0.5f, 0.5f), Vector2(1, 1)))); // wholly inside
    EXPECT_FALSE(square.IntersectsSegment(LineSegment2(Vector2(-1, 3), Vector2(5, 0))));
}

TEST(FixedPolygon2Test, IntersectsTriangle)
{
    const FixedPolygon2 square = Square();
    // Each positive case needs a different check. In the third, no vertex of either shape lies
    // inside the other: at x = 0 the triangle covers only y from 0.625 to 1.375, which misses the
    // square's corners, so the edges alone reveal the overlap.
    const struct
    {
        const char* name;
        Triangle2 triangle;
        bool expected;
    } cases[] = {
        {"a triangle vertex inside", Triangle2(Vector2(1, 1), Vector2(1, 5), Vector2(5, 1)), true},
        {"the square inside the triangle", Triangle2(Vector2(-10, -10), Vector2(-10, 30), Vector2(30, -10)), true},
        {"edges crossing only", Triangle2(Vector2(-1, 0.5f), Vector2(-1, 1.5f), Vector2(3, 1)), true},
        {"apart", Triangle2(Vector2(3, 3), Vector2(3, 5), Vector2(5, 3)), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, square.IntersectsTriangle(c.triangle)) << c.name;
}

TEST(FixedPolygon2Test, ArchiveRoundTrip)
{
    FixedPolygon2 polygon = MakePolygon({Vector2(0.5f, -1), Vector2(3, 4), Vector2(-2, 8)});
    VectorRecordingArchive archive;
    polygon.Write(archive);
    EXPECT_EQ((std::vector<std::string>{"vertexCount", "vertex", "vertex", "vertex"}), archive.Labels());

    // Starts with four vertices so that reading three must also drop the old ones, not merely
    // overwrite or append.
    FixedPolygon2 restored = Square();
    restored.Read(archive);
    ASSERT_EQ(3, restored.vertices.Count());
    EXPECT_EQ(0.5f, restored.vertices[0].x);
    EXPECT_EQ(8.0f, restored.vertices[2].y);
    EXPECT_TRUE(archive.IsAtEnd());

    // The form data has always been written in, read back from either.
    ExpectWrittenForms(polygon, {"vertexCount 3", "vertex 0.5, -1.0", "vertex 3.0, 4.0", "vertex -2.0, 8.0"},
                       "030000000000003f000080bf0000404000008040000000c000000041");
    ExpectRoundTrip(polygon, [](const FixedPolygon2& a, const FixedPolygon2& b) {
        return a.vertices.Count() == b.vertices.Count() && a.vertices[1].x == b.vertices[1].x &&
               a.vertices[2].y == b.vertices[2].y;
    });
}

TEST(FixedPolygon2Test, ArchiveCountAboveFourIsReportedAndKeepsTheVertices)
{
    VectorRecordingArchive archive;
    // Only the count is supplied, one above the capacity. The read must refuse it before touching
    // the vertices, or the square would be lost.
    archive.AddEntry("vertexCount", "5");
    FixedPolygon2 restored = Square();
    restored.Read(archive);
    EXPECT_EQ(std::vector<std::string>{"vertexCount exceeds the maximum allowed. 5 requested but only 4 allowed."},
              archive.Errors());
    EXPECT_EQ(4, restored.vertices.Count());
    EXPECT_EQ(2.0f, restored.vertices[2].x);
}
}

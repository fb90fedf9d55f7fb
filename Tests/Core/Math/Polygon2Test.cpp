/*
 * The tests cover point containment, signed area, convexity of a vertex, the search for an ear to
 * clip and archiving of a 2D polygon. Most of them share two shapes, a square and the same square
 * with a notch, whose vertex order matters because area sign, convexity and the index of the found
 * ear all depend on it.
 */
#include "Core/Math/Polygon2.h"

#include "Support/OutputCapture.h"
#include "Support/VectorRecordingArchive.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{
Polygon2 Polygon2MakePolygon(std::initializer_list<Vector2> points)
{
    Polygon2 polygon;
    // Vertices are appended in list order, so the indices used by the tests are positions in the
    // braces.
    for (const Vector2& p : points)
        polygon.vertices.PushBack(p);
    return polygon;
}

// Clockwise in x-y terms.
Polygon2 Polygon2Square()
{
    return Polygon2MakePolygon({Vector2(0, 0), Vector2(0, 2), Vector2(2, 2), Vector2(2, 0)});
}

// A square with a triangular notch cut into its top: vertex 2 is reflex.
Polygon2 Notched()
{
    return Polygon2MakePolygon({Vector2(0, 0), Vector2(0, 2), Vector2(1, 1), Vector2(2, 2), Vector2(2, 0)});
}

TEST(Polygon2Test, ContainsIsHalfOpenInY)
{
    const Polygon2 square = Polygon2Square();
    EXPECT_TRUE(square.Contains(Vector2(1, 1)));
    EXPECT_TRUE(square.Contains(Vector2(1, 0)));  // lower edge
    EXPECT_FALSE(square.Contains(Vector2(1, 2))); // upper edge
    EXPECT_FALSE(square.Contains(Vector2(3, 1)));
    EXPECT_FALSE(square.Contains(Vector2(-0.5f, 1)));

    // The notch edge from (0, 2) to (1, 1) is at y 1.5 where x is 0.5, so y 1.2 is still inside.
    // At x 1 the outline has dropped to y 1, which puts y 1.5 outside and y 0.5 inside.
    const Polygon2 notched = Notched();
    EXPECT_TRUE(notched.Contains(Vector2(0.5f, 1.2f)));
    EXPECT_FALSE(notched.Contains(Vector2(1, 1.5f))); // in the notch
    EXPECT_TRUE(notched.Contains(Vector2(1, 0.5f)));
}

TEST(Polygon2Test, SignedAreaIsPositiveClockwise)
{
    Polygon2 square = Polygon2Square();
    EXPECT_FLOAT_EQ(4.0f, square.SignedArea());
    square.Reverse();
    EXPECT_FLOAT_EQ(-4.0f, square.SignedArea());
    // Reverse flips the stored order completely, so the former last vertex (2, 0) comes first.
    EXPECT_EQ(2.0f, square.vertices[0].x);
    EXPECT_EQ(0.0f, square.vertices[0].y);
    // The notch removes a triangle of base 2 and height 1, so 4 - 1 = 3 remains.
    EXPECT_FLOAT_EQ(3.0f, Notched().SignedArea());
}

TEST(Polygon2Test, IsConvexVertexFollowsTheWinding)
{
    const Polygon2 notched = Notched();
    const bool expected[] = {true, true, false, true, true};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(expected[i], notched.IsConvexVertex(i)) << i;

    // Reversing five vertices sends index i to 4 - i, so index 2 maps to itself. Convexity has to
    // be judged against the polygon's own winding, or every answer would flip here.
    Polygon2 reversed = Notched();
    reversed.Reverse();
    // Vertex 2 of the reversed polygon is the notch again.
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(i != 2, reversed.IsConvexVertex(i)) << i;
}

TEST(Polygon2Test, FindEar)
{
    // FindEar returns the index of the ear's middle vertex, the lowest that qualifies, or -1 when
    // there are fewer than three vertices.
    EXPECT_EQ(0, Polygon2Square().FindEar());
    EXPECT_EQ(0, Polygon2MakePolygon({Vector2(0, 0), Vector2(0, 1), Vector2(1, 0)}).FindEar());
    EXPECT_EQ(-1, Polygon2MakePolygon({Vector2(0, 0), Vector2(0, 1)}).FindEar());
    EXPECT_EQ(-1, Polygon2().FindEar());

    // The reflex vertex first: it is skipped.
    EXPECT_EQ(
        1, Polygon2MakePolygon({Vector2(1, 1), Vector2(2, 2), Vector2(2, 0), Vector2(0, 0), Vector2(0, 2)}).FindEar());
    // Vertex 0 is convex, but its triangle holds the notch's tip (1, 1).
    EXPECT_EQ(
        1, Polygon2MakePolygon({Vector2(0, 0), Vector2(0, 4), Vector2(4, 4), Vector2(1, 1), Vector2(4, 0)}).FindEar());
}

TEST(Polygon2Test, IsConvexVertexOfAnEmptyPolygonAsserts)
{
    OutputCapture capture;
    // The bad index is reported and answered with false.
    EXPECT_FALSE(Polygon2().IsConvexVertex(0));
    EXPECT_EQ(std::vector<std::string>{"IsIndexValid(i)"}, capture.Asserts());
}

TEST(Polygon2Test, ArchiveRoundTrip)
{
    Polygon2 polygon = Notched();
    VectorRecordingArchive archive;
    polygon.Write(archive);
    EXPECT_EQ((std::vector<std::string>{"vertexCount", "vertex", "vertex", "vertex", "vertex", "vertex"}),
              archive.Labels());
    EXPECT_EQ("5", archive.Entries()[0].value);

    // The target starts with four vertices, so a count of 5 and not 9 shows that Read replaces the
    // old ones.
    Polygon2 restored = Polygon2Square();
    restored.Read(archive);
    ASSERT_EQ(5, restored.vertices.Count());
    for (int32_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(polygon.vertices[i].x, restored.vertices[i].x);
        EXPECT_EQ(polygon.vertices[i].y, restored.vertices[i].y);
    }
    EXPECT_TRUE(archive.IsAtEnd());
}

TEST(Polygon2Test, ArchiveCountAboveTheLimitReadsEmpty)
{
    VectorRecordingArchive archive;
    // This is the first count over the limit of 100000. The square's old vertices are dropped as
    // well, so the result is empty and not the previous polygon.
    archive.AddEntry("vertexCount", "100001");
    Polygon2 restored = Polygon2Square();
    restored.Read(archive);
    EXPECT_EQ(0, restored.vertices.Count());
    EXPECT_EQ(std::vector<std::string>{"vertexCount element count is too large. requested = 100001 , max = 100000"},
              archive.Errors());
}
}

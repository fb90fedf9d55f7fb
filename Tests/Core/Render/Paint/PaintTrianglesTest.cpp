/*
 * Covers the texture coordinates of a painted triangle and the list that hands triangles to the
 * painter. The list gets its capacity from SetMaxCount and keeps it: a push beyond that is
 * reported and dropped.
 */
#include "Core/Render/Paint/PaintTriangles.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The first point takes the middle of the texture's upper edge, the second its lower right corner
// and the third its lower left.
void ExpectDefaultCoordinates(const PaintTriangle& paint)
{
    EXPECT_EQ(0.5f, paint.uvs[0].u);
    EXPECT_EQ(0.0f, paint.uvs[0].v);
    EXPECT_EQ(1.0f, paint.uvs[1].u);
    EXPECT_EQ(1.0f, paint.uvs[1].v);
    EXPECT_EQ(0.0f, paint.uvs[2].u);
    EXPECT_EQ(1.0f, paint.uvs[2].v);
}
}

TEST(PaintTrianglesTest, TrianglesTakeTheDefaultCoordinatesUnlessGivenTheirOwn)
{
    const Triangle2 shape(Vector2(0.0f, 0.0f), Vector2(4.0f, 0.0f), Vector2(0.0f, 3.0f));
    const PaintTriangle plain;
    ExpectDefaultCoordinates(plain);
    EXPECT_EQ(1.0f, plain.color.a);

    // Giving a shape and a colour alone leaves the coordinates at their defaults.
    const PaintTriangle pip(shape, Color(0.0f, 1.0f, 0.0f, 0.5f));
    ExpectDefaultCoordinates(pip);
    EXPECT_EQ(nullptr, pip.texture);
    EXPECT_EQ(0.5f, pip.color.a);
    EXPECT_EQ(4.0f, pip.triangle.Vertex(1).x);

    Texture* const texture = reinterpret_cast<Texture*>(0x80);
    const Uv uvs[3] = {Uv(0.0f, 0.0f), Uv(0.25f, 0.0f), Uv(0.0f, 0.25f)};
    const PaintTriangle textured(shape, Color(1.0f, 1.0f, 1.0f, 1.0f), texture, uvs);
    EXPECT_EQ(texture, textured.texture);
    EXPECT_EQ(0.25f, textured.uvs[1].u);
    EXPECT_EQ(0.25f, textured.uvs[2].v);
    EXPECT_EQ(0.0f, textured.rotation);
}

TEST(PaintTrianglesTest, APushOntoAFullListIsReportedAndDropped)
{
    OutputCapture capture;
    PaintTriangles triangles;
    triangles.SetMaxCount(12);
    for (int32_t i = 0; i < 12; ++i)
    {
        PaintTriangle paint;
        // The rotation serves as a serial number: entry 11 must still carry 11 after the extra
        // triangle marked 99 is refused.
        paint.rotation = static_cast<float>(i);
        EXPECT_EQ(static_cast<float>(i), triangles.Push(paint).rotation);
    }
    EXPECT_TRUE(capture.IsClean());

    PaintTriangle extra;
    extra.rotation = 99.0f;
    triangles.Push(extra);
    EXPECT_EQ(std::vector<std::string>{"triangles.Count() < triangles.MaxCount()"}, capture.Asserts());
    EXPECT_EQ(12, triangles.Count());
    EXPECT_EQ(12, triangles.MaxCount()) << "the list never grows";
    EXPECT_EQ(11.0f, triangles[11].rotation);
}

/*
 * Turns triangles given as pixel points or as fractional vectors into entries of the batch that
 * Prim2DBatch keeps. The vector forms round to whole pixels first, and each form ends in
 * RenderTri, which expects StartRendering to have been called.
 */
#include "Core/Render/Prim/Prim2DTri.h"

#include "Core/Math/MathLib.h"
#include "Core/Render/Prim/Prim2DRotation.h"

Prim2DTri* g_prim2DTri = nullptr;

namespace
{
Point RoundedPoint(const Vector2& point)
{
    return Point(int32_t(Round(point.x)), int32_t(Round(point.y)));
}
}

Prim2DTri::Prim2DTri()
    : Prim2DBatch(
          "*** Warning: Prim2DTri has run out of cache space. Prematurely flushing. Increase MaxFillAreaCount. ***",
          "Prim2DTri::SetTexture", "Prim2DTri::Flush")
{
}

void Prim2DTri::StartRendering(Texture* texture)
{
    StartBatch(ShaderId::Prim2DTri, texture);
}

void Prim2DTri::RenderTri(const Point& point0, const Point& point1, const Point& point2, const Color& color,
                          const Uv (&uvs)[3])
{
    ASSERT(IsRendering());
    Triangle& triangle = Append();
    // As the coordinates are copied straight across, uvs[0] lands on point2, uvs[1] on point0 and
    // uvs[2] on point1.
    triangle.points[0] = point2;
    triangle.points[1] = point0;
    triangle.points[2] = point1;
    triangle.color = color;
    for (int32_t i = 0; i < 3; ++i)
        triangle.uvs[i] = uvs[i];
}

void Prim2DTri::RenderTriangle(const Vector2 (&points)[3], const Uv (&uvs)[3], const Color& color)
{
    RenderTri(RoundedPoint(points[0]), RoundedPoint(points[1]), RoundedPoint(points[2]), color, uvs);
}

void Prim2DTri::RenderRotatedTriangle(const Vector2 (&points)[3], const Uv (&uvs)[3], const Color& color, float angle)
{
    if (angle == 0.0f)
    {
        RenderTriangle(points, uvs, color);
        return;
    }
    // Rounding comes before the turn, so the centroid is that of the pixel points: (0, 0), (6, 0)
    // and (0, 3) turn about (2, 1). The division is done in float to keep the centroid's fraction.
    const Point rounded[3] = {RoundedPoint(points[0]), RoundedPoint(points[1]), RoundedPoint(points[2])};
    const Vector2 centroid(float(rounded[0].x + rounded[1].x + rounded[2].x) / 3.0f,
                           float(rounded[0].y + rounded[1].y + rounded[2].y) / 3.0f);
    const Prim2DRotation rotation(angle, centroid);
    RenderTri(rotation.Turn(rounded[0]), rotation.Turn(rounded[1]), rotation.Turn(rounded[2]), color, uvs);
}

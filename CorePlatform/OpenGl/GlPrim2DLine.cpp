/*
 * Each pair of neighbouring points becomes a quad of four vertices and six indices, and the whole
 * polyline goes out as one batch. DrawTransform moves the points through a matrix first and hands
 * them to Draw, so both share one path. The width is whatever Begin stored last, so Begin has to
 * come before the draw it is meant for.
 */
#include "CorePlatform/OpenGl/GlPrim2DLine.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Vector3.h"

GlPrim2DLine::GlPrim2DLine(Gl& gl, GlBatchShader* shader)
    : device(gl, shader)
{
}

void GlPrim2DLine::Draw(const Points& points, const Color& color)
{
    // No points give -1 and a single point gives 0, so neither reaches the device.
    const int32_t segmentCount = points.Count() - 1;
    if (segmentCount < 1)
        return;
    device.BindDeviceTexture(ShaderId::Prim2DTri, nullptr);
    const uint32_t diffuse = Color::ToArgb32(color);
    const float halfWidth = lineWidth * 0.5f;
    device.Draw(ShaderId::Prim2DTri, segmentCount * 4, segmentCount * 6, "GlPrim2DLine-RenderBuffersIfNeeded",
                [&points, segmentCount, diffuse, halfWidth](GlPrim2DVertex* vertices, uint16_t* indices, int32_t base) {
                    for (int32_t i = 0; i < segmentCount; ++i)
                    {
                        const Vector2& from = points[i];
                        const Vector2& to = points[i + 1];
                        const float dx = to.x - from.x;
                        const float dy = to.y - from.y;
                        // The normal is the direction turned a quarter and scaled to half the
                        // width. From (0, 0) to (10, 0) with half width 1 it is (0, 1), and the
                        // corners run (0, 1), (10, 1), (10, -1), (0, -1).
                        const float length = float(CMath::Sqrt(double(dx) * dx + double(dy) * dy));
                        // A segment of no length has no direction: it covers nothing.
                        const float nx = length > 0.0f ? -dy / length * halfWidth : 0.0f;
                        const float ny = length > 0.0f ? dx / length * halfWidth : 0.0f;
                        const float corners[4][2] = {{from.x + nx, from.y + ny},
                                                     {to.x + nx, to.y + ny},
                                                     {to.x - nx, to.y - ny},
                                                     {from.x - nx, from.y - ny}};
                        for (int32_t corner = 0; corner < 4; ++corner)
                        {
                            GlPrim2DVertex& vertex = vertices[i * 4 + corner];
                            vertex = GlPrim2DVertex();
                            vertex.x = corners[corner][0];
                            vertex.y = corners[corner][1];
                            vertex.diffuse = diffuse;
                        }
                        // Two triangles share the diagonal from corner 0 to corner 2. With base 0,
                        // segment 1 gets the indices 4, 5, 6, 6, 7, 4.
                        const uint16_t order[6] = {0, 1, 2, 2, 3, 0};
                        for (int32_t k = 0; k < 6; ++k)
                            indices[i * 6 + k] = static_cast<uint16_t>(base + i * 4 + order[k]);
                    }
                });
}

void GlPrim2DLine::DrawTransform(const Points& points, const Matrix44& transform, const Color& color)
{
    if (points.Count() < 2)
        return;
    Points transformed;
    for (const Vector2& point : points)
    {
        Vector3 moved;
        // Points lie in the plane z = 0, and the z that comes out is dropped.
        Matrix44::TransformPoint(&moved, transform, Vector3(point.x, point.y, 0.0f));
        transformed.PushBack(Vector2(moved.x, moved.y));
    }
    Draw(transformed, color);
}

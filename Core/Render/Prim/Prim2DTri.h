// Textured, coloured triangles in screen pixels, batched like Prim2D's quads, always with the
// shader Prim2DTri. The painter draws its triangles through it. One instance, g_prim2DTri.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/Color.h"
#include "Core/Render/Prim/Prim2DBatch.h"
#include "Core/Render/Uv.h"

#include <cstdint>

struct Prim2DTriangle
{
    // Vertex k of the drawn triangle is point k with uvs k.
    Point points[3];
    Color color;
    Uv uvs[3];
};

class Prim2DTri : public Prim2DBatch<Prim2DTriangle, 600>
{
public:
    static constexpr int32_t MaxTriangleCount = 600;
    using Triangle = Prim2DTriangle;

    void StartRendering(Texture* texture);

    // Stores the points as (point2, point0, point1) and the coordinates in the order given.
    void RenderTri(const Point& point0, const Point& point1, const Point& point2, const Color& color,
                   const Uv (&uvs)[3]);
    // Each coordinate rounded to the nearest pixel.
    void RenderTriangle(const Vector2 (&points)[3], const Uv (&uvs)[3], const Color& color);
    // Turned by angle radians about the centroid of the rounded points.
    void RenderRotatedTriangle(const Vector2 (&points)[3], const Uv (&uvs)[3], const Color& color, float angle);

protected:
    Prim2DTri();
};

extern Prim2DTri* g_prim2DTri;

// Textured, coloured quads in screen pixels, collected into one batch per shader and texture and
// drawn by the device side at each flush. The painter starts it with one of the five brush-state
// shaders; debug drawing uses it directly. One instance, g_prim2D, made by the render layer.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Render/Color.h"
#include "Core/Render/Prim/Prim2DBatch.h"
#include "Core/Render/Uv.h"

#include <cstdint>

struct Prim2DFillArea
{
    // In drawing order, normally top-left, top-right, bottom-right, bottom-left.
    Point corners[4];
    Color color;
    UvRect texRect;
};

class Prim2D : public Prim2DBatch<Prim2DFillArea, 600>
{
public:
    static constexpr int32_t MaxFillAreaCount = 600;
    using FillArea = Prim2DFillArea;

    // area is kept for the batch.
    void StartRendering(ShaderId shaderId, const Rect& area, Texture* texture);

    void RenderFillArea(const Point& corner0, const Point& corner1, const Point& corner2, const Point& corner3,
                        const Color& color, const UvRect& texRect);
    // Corners (left, top), (right, top), (right, bottom), (left, bottom); the whole texture.
    void RenderRect(const Rect& rect, const Color& color);
    void RenderRect(const Rect& rect, const UvRect& texRect, const Color& color);
    // Turned by angle radians (clockwise on screen for a positive angle) about the rectangle's
    // integer centre; each corner rounded to the nearest pixel.
    void RenderRotatedRect(const Rect& rect, const UvRect& texRect, const Color& color, float angle);

    const Rect& GetArea() const { return area; }

protected:
    Prim2D();

private:
    Rect area;
};

extern Prim2D* g_prim2D;

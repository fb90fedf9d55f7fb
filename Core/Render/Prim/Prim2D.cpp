/*
 * Turns rectangles into quads of four corners, a colour and a texture area. Each rectangle call
 * ends in RenderFillArea, which only fills a slot of the inherited cache; drawing waits until the
 * cache is full, the texture is set anew or the batch is flushed or stopped. StartRendering has to
 * come before the quads.
 */
#include "Core/Render/Prim/Prim2D.h"

#include "Core/Render/Prim/Prim2DRotation.h"

Prim2D* g_prim2D = nullptr;

Prim2D::Prim2D()
    : Prim2DBatch(
          "*** Warning: Prim2D has run out of cache space. Prematurely flushing. Increase MaxFillAreaCount. ***",
          "Prim2D::SetTexture", "Prim2D::Flush")
{
}

void Prim2D::StartRendering(ShaderId shaderId, const Rect& renderArea, Texture* texture)
{
    StartBatch(shaderId, texture);
    area = renderArea;
}

void Prim2D::RenderFillArea(const Point& corner0, const Point& corner1, const Point& corner2, const Point& corner3,
                            const Color& color, const UvRect& texRect)
{
    ProfilerScope scope("Prim2D::RenderFillArea");
    ASSERT(IsRendering());
    // With 600 quads waiting, the next one makes Append flush them first and then takes a slot in
    // the emptied cache. All fields are written below, so nothing left in a slot matters.
    FillArea& fillArea = Append();
    fillArea.corners[0] = corner0;
    fillArea.corners[1] = corner1;
    fillArea.corners[2] = corner2;
    fillArea.corners[3] = corner3;
    fillArea.color = color;
    fillArea.texRect = texRect;
}

void Prim2D::RenderRect(const Rect& rect, const Color& color)
{
    RenderRect(rect, UvRect(0.0f, 0.0f, 1.0f, 1.0f), color);
}

void Prim2D::RenderRect(const Rect& rect, const UvRect& texRect, const Color& color)
{
    RenderFillArea(Point(rect.left, rect.top), Point(rect.right, rect.top), Point(rect.right, rect.bottom),
                   Point(rect.left, rect.bottom), color, texRect);
}

void Prim2D::RenderRotatedRect(const Rect& rect, const UvRect& texRect, const Color& color, float angle)
{
    if (angle == 0.0f)
    {
        RenderRect(rect, texRect, color);
        return;
    }
    // Integer halving drops the half pixel: left 10 and right 15 give 10 + 5 / 2 = 12, not 12.5.
    const Vector2 centre(float(rect.left + (rect.right - rect.left) / 2),
                         float(rect.top + (rect.bottom - rect.top) / 2));
    const Prim2DRotation rotation(angle, centre);
    RenderFillArea(rotation.Turn(Point(rect.left, rect.top)), rotation.Turn(Point(rect.right, rect.top)),
                   rotation.Turn(Point(rect.right, rect.bottom)), rotation.Turn(Point(rect.left, rect.bottom)), color,
                   texRect);
}

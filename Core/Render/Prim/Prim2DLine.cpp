/*
 * Keeps the started flag and the current width in step with the device side's Begin and End, and
 * hands outlines to Draw at once.
 */
#include "Core/Render/Prim/Prim2DLine.h"

#include "Core/Utility/Output.h"

Prim2DLine* g_prim2DLine = nullptr;

void Prim2DLine::StartRendering(float width)
{
    ASSERT(!isRenderingStarted);
    lineWidth = width;
    isRenderingStarted = true;
    Begin(width);
}

void Prim2DLine::StopRendering()
{
    ASSERT(isRenderingStarted);
    isRenderingStarted = false;
    End();
}

void Prim2DLine::SetLineWidth(float width)
{
    ASSERT(isRenderingStarted);
    if (width == lineWidth)
        return;
    // Width reaches the device side only through Begin, so a new one needs the open batch ended
    // first.
    StopRendering();
    StartRendering(width);
}

void Prim2DLine::RenderRect(const Rect& rect, const Color& color)
{
    ASSERT(isRenderingStarted);
    Points points;
    points.PushBack(Vector2(float(rect.left), float(rect.top)));
    points.PushBack(Vector2(float(rect.right), float(rect.top)));
    points.PushBack(Vector2(float(rect.right), float(rect.bottom)));
    points.PushBack(Vector2(float(rect.left), float(rect.bottom)));
    // Repeats the first corner; four points would leave the left edge undrawn.
    points.PushBack(Vector2(float(rect.left), float(rect.top)));
    Draw(points, color);
}

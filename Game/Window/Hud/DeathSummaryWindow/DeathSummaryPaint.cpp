/*
 * Gives the death summary's windows their shared painting, placing and cursor test as free
 * functions that keep no state between calls.
 */
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryPaint.h"

#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Cursor.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowLayout.h"
#include "Core/Window/WindowRenderContext.h"

void PaintDeathSummaryBrush(const Window& window, const WindowRenderContext& context, const Rect& rect,
                            const BrushId& brush)
{
    Brush* resolved = brush.GetBrush();
    // A brush id that resolves to nothing paints nothing, so callers may pass a look's brush
    // without testing it.
    if (resolved == nullptr)
        return;
    const BrushState state = window.IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    context.painter->PaintBrush(PaintBrush(rect, window.WindowColor(), resolved, static_cast<int32_t>(state),
                                           window.LayoutScale(), PaintBrush::kModeWithRotation));
}

Rect DeathSummaryStrideArea(const Window& window, const Rect& parentArea, const Point& begin, const Point& stride,
                            int32_t index, const Size& size)
{
    WindowLayout layout;
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::TopLeft);
    // The index multiplies both axes: with begin (4, 10) and stride (0, 50), index 2 gives left 4
    // and top 110, before the window's scale is applied.
    layout.margins.left = begin.x + index * stride.x;
    layout.margins.top = begin.y + index * stride.y;
    layout.size = Point(size.width, size.height);
    return layout.CalculateArea(parentArea, window.LayoutScale());
}

bool IsCursorInDeathSummaryArea(const Rect& area)
{
    // Without a cursor no area counts as hovered.
    if (g_cursor == nullptr)
        return false;
    Point cursor;
    g_cursor->GetPosition(cursor.x, cursor.y);
    return area.Contains(cursor);
}

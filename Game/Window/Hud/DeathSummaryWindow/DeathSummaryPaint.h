// What the death summary's windows share: a brush painted over a rectangle with the window's alpha
// and enabled state, the place of a top-left anchored element at an index of a stride, and whether
// the mouse cursor lies in an area.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Size.h"

class BrushId;
class Window;
struct WindowRenderContext;

void PaintDeathSummaryBrush(const Window& window, const WindowRenderContext& context, const Rect& rect,
                            const BrushId& brush);
// begin + index x stride from the parent's top-left corner, of size size, at the window's scale.
Rect DeathSummaryStrideArea(const Window& window, const Rect& parentArea, const Point& begin, const Point& stride,
                            int32_t index, const Size& size);
bool IsCursorInDeathSummaryArea(const Rect& area);

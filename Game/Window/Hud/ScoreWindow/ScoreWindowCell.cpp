/*
 * Gives the row's cells one way to place a layout and paint a brush, both at the cell's layout
 * scale, so positions and brushes scale together.
 */
#include "Game/Window/Hud/ScoreWindow/ScoreWindowCell.h"

#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/WindowLayout.h"
#include "Core/Window/WindowRenderContext.h"

ScoreWindowCell::ScoreWindowCell(const char* name)
    : ScreenPanel(name)
{
}

ScoreWindowCell::~ScoreWindowCell() = default;

void ScoreWindowCell::PaintBrushIn(const WindowRenderContext& context, const Rect& rect, const BrushId& brush) const
{
    // The brush is tinted with the window's colour and always painted in the Normal state.
    context.painter->PaintBrush(PaintBrush(rect, WindowColor(), brush.GetBrush(),
                                           static_cast<int32_t>(BrushState::Normal), LayoutScale(),
                                           PaintBrush::kModeWithRotation));
}

Rect ScoreWindowCell::AreaOf(const WindowLayout& layout) const
{
    // Computed from the current area on each call, so a moved or resized cell needs no refresh.
    return layout.CalculateArea(Area(), LayoutScale());
}

/*
 * Paints a pip row in layers, back to front: underlay, pips, overlay. Pip sizes are worked out
 * from the area on each call, in whole pixels along the bar's direction, and nothing is kept
 * between calls. Render computes the rectangles, and PaintPipBrush gives each brush the bar's
 * state and scale.
 */
#include "Game/UserInterface/PipBar.h"

#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Game/UserInterface/PipBarRenderData.h"

#include <cmath>

namespace
{
constexpr int32_t kPipStretched = static_cast<int32_t>(BrushRenderMode::Stretched);

void PaintPipBrush(const PipBar& bar, Painter& painter, const BrushId& brush, const Rect& rect, const Color& color)
{
    painter.PaintBrush(PaintBrush(rect, color, brush.GetBrush(), static_cast<int32_t>(bar.brushState), bar.layoutScale,
                                  kPipStretched));
}

int32_t PipRounded(float value)
{
    return static_cast<int32_t>(std::lround(value));
}
} // namespace

PipBar::PipBar(const Rect& area_, const PipBarRenderData& renderData_)
    : area(area_)
    , renderData(&renderData_)
{
}

void PipBar::Render(const PipBar& bar, Painter& painter, int32_t litCount, int32_t pipCount)
{
    if (!ASSERT_AS(bar.renderData != nullptr, "renderData != NULL"))
        return;
    const PipBarRenderData& data = *bar.renderData;
    const float s = bar.layoutScale;
    PaintPipBrush(bar, painter, data.underlay, data.underlayLayout.CalculateArea(bar.area, s), bar.tint);
    // The assertion is reached only when both counts are positive. With 6 lit of 5 it fails and no
    // pip is drawn, but the overlay still is.
    if (pipCount > 0 && litCount > 0 && ASSERT_AS(pipCount >= litCount, "maxValue >= currentValue"))
    {
        const Rect pips = data.pipsLayout.CalculateArea(bar.area, s);
        const float spacing = static_cast<float>(data.pipSpacing) * s;
        // There is one gap fewer than there are pips: 5 pips with a scaled spacing of 2 have 4
        // gaps, 8 pixels.
        const int32_t gaps = PipRounded(static_cast<float>(pipCount - 1) * spacing);
        const bool isHorizontal = bar.direction == kLeftToRight || bar.direction == kRightToLeft;
        const bool isVertical = bar.direction == kBottomToTop || bar.direction == kTopToBottom;
        // Any other direction ends the drawing here, with the underlay painted but neither pips
        // nor overlay.
        if (!ASSERT_AS(isHorizontal || isVertical, "false"))
            return;
        const int32_t length = isHorizontal ? pips.right - pips.left : pips.bottom - pips.top;
        // A length of 100 less 8 for gaps, over 5 pips, is 18.4 and rounds to 18. The step is then
        // 20, so the last pip covers 80 to 98 and the rounding remainder stays at the far end.
        const int32_t pipLength = PipRounded(static_cast<float>(length - gaps) / static_cast<float>(pipCount));
        const int32_t step = static_cast<int32_t>(spacing + static_cast<float>(pipLength));
        // Pip underlays ignore the bar's tint; only the lit icons over them take it.
        const Color white(1.0f, 1.0f, 1.0f, 1.0f);
        for (int32_t i = 0; i < pipCount; ++i)
        {
            Rect pip = pips;
            switch (bar.direction)
            {
            case kLeftToRight:
                pip.left = pips.left + i * step;
                pip.right = pip.left + pipLength;
                break;
            case kRightToLeft:
                // Counts back from the right edge: with right 100, pip length 18 and step 20, pip
                // 0 covers 82 to 100 and pip 1 covers 62 to 80.
                pip.left = pips.right - pipLength - i * step;
                pip.right = pip.left + pipLength;
                break;
            case kBottomToTop:
                pip.top = pips.bottom - pipLength - i * step;
                pip.bottom = pip.top + pipLength;
                break;
            // Can only be kTopToBottom, since other values were turned away above.
            default:
                pip.top = pips.top + i * step;
                pip.bottom = pip.top + pipLength;
                break;
            }
            PaintPipBrush(bar, painter, data.pipUnderlay, pip, white);
            if (i < litCount)
                PaintPipBrush(bar, painter, data.pipIcon, pip, bar.tint);
        }
    }
    PaintPipBrush(bar, painter, data.overlay, data.overlayLayout.CalculateArea(bar.area, s), bar.tint);
}

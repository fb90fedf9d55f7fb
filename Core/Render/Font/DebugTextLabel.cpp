/*
 * Draws a debug label in two passes of the 2D batch, one with the brush shader for the backing and
 * one with the font shader for the text. The backing is flushed first, so the text lands on top of
 * it.
 */
#include "Core/Render/Font/DebugTextLabel.h"

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Utility/Output.h"

#include <cmath>

void RenderDebugTextLabel(Font& font, const Point& at, int32_t rowHeight, const char* text, const Color& color,
                          float backingOpacity)
{
    if (!ASSERT(g_prim2D != NULL))
        return;
    // Rounded up because the box also clips the text: a width of 41.2 gives 42 pixels, so with
    // at.x 10 the right edge is 52 and the last glyph keeps its fraction.
    const int32_t width = static_cast<int32_t>(std::ceil(font.MeasureTextWidth(text, 1.0f)));
    const Rect backing(at.x, at.y, at.x + width, at.y + rowHeight);
    g_prim2D->StartRendering(ShaderId::Prim2DBrushStateNormal, backing, nullptr);
    g_prim2D->RenderRect(backing, Color(0.0f, 0.0f, 0.0f, backingOpacity));
    g_prim2D->StopRendering();
    const FontRect box(static_cast<float>(backing.left), static_cast<float>(backing.top),
                       static_cast<float>(backing.right), static_cast<float>(backing.bottom));
    g_prim2D->StartRendering(ShaderId::Font, backing, nullptr);
    font.RenderText(text, nullptr, 1.0f, box, box, FontStyle(FontAlignment::TopLeft), PaintTextParams(color));
    g_prim2D->StopRendering();
}

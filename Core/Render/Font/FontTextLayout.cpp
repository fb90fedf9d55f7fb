/*
 * Places the text of one font line by line and sends its glyphs to the 2D batch. Draw sets the
 * pass, which the shader set-up and the line colour read, then goes through WrapLines or straight
 * to one line over the whole text. WrapLines breaks lines with the same code for measuring and
 * drawing, so a queried height agrees with the breaks drawn. Quads are cut to whole pixels, while
 * the pen keeps its fraction from glyph to glyph.
 */
#include "Core/Render/Font/FontTextLayout.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Rect.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontResource.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Uv.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <cmath>

namespace
{
// To the nearest whole number, halves up.
float RoundHalfUp(float value)
{
    return std::floor(value + 0.5f);
}

bool IsTopAlignment(FontAlignment align)
{
    return align == FontAlignment::TopLeft || align == FontAlignment::TopCenter || align == FontAlignment::TopRight;
}

bool IsVerticallyCentred(FontAlignment align)
{
    return align == FontAlignment::Left || align == FontAlignment::Center || align == FontAlignment::Right;
}
} // namespace

// The font must have a resource, as it is dereferenced here. The rectangles, style and parameters
// are kept by reference and the text by pointer, so they must all outlive the layout.
FontTextLayout::FontTextLayout(const Font& font_, const char16_t* text_, int32_t count_, float scale_,
                               const FontRect& clip_, const FontRect& layout_, const FontStyle& style_,
                               const PaintTextParams& params_)
    : font(font_)
    , resource(*font_.resource)
    , text(text_)
    , count(count_)
    , scale(scale_)
    , factor(font_.GetMetricScale() * scale_)
    , lineHeight(static_cast<float>(font_.resource->lineHeight) * scale_ * font_.GetMetricScale())
    , clip(clip_)
    , layout(layout_)
    , style(style_)
    , params(params_)
{
}

float FontTextLayout::QueryWrappedHeight()
{
    float height = 0.0f;
    WrapLines(true, height);
    return height;
}

void FontTextLayout::Draw(Pass drawnPass, bool isWrapped)
{
    pass = drawnPass;
    SetupShader();
    float unused = 0.0f;
    if (isWrapped)
        WrapLines(false, unused);
    else
        RenderWithoutWordBreaksOrQueryHeight(false, unused, layout, 0, count);
    // The quads are sent before another pass can change the shader parameters they were queued
    // under.
    if (g_prim2D != nullptr)
        g_prim2D->Flush();
}

// A missing or invalid glyph takes no width, matching the glyph loop, which skips it without
// moving the pen.
float FontTextLayout::Advance(const Glyph* glyph) const
{
    if (glyph == nullptr || !glyph->isValid)
        return 0.0f;
    return scale * static_cast<float>(glyph->xadvance) * font.GetMetricScale();
}

void FontTextLayout::WrapLines(bool isQuerying, float& height)
{
    ProfilerScope scope("RenderWithWordBreaksOrQueryHeight");
    float lineWidth = 0.0f;
    FontRect line = layout;
    int32_t lastBreak = -1;
    bool atLineStart = true;
    int32_t lineStart = 0;
    int32_t i = 0;
    while (i < count)
    {
        const char16_t c = text[i];
        // Noted before the width test, so a space that itself overflows is the break used and does
        // not start the next line.
        if (c == u' ' || c == u'\n')
            lastBreak = i;
        bool endsLine = c == u'\n';
        if (!endsLine)
        {
            const Glyph* glyph = resource.FindBestGlyph(c);
            // This guarantees progress: a line without a break ends at least one character past
            // its start, so even a box of no width cannot loop forever.
            if (atLineStart)
            {
                // The first character of a line is placed whatever its width.
                lineWidth += Advance(glyph);
                atLineStart = false;
                ++i;
                continue;
            }
            const Glyph* previous = resource.FindBestGlyph(text[i - 1]);
            lineWidth +=
                static_cast<float>(resource.GetKerningPairWidthAdjustment(previous, c)) * factor + Advance(glyph);
            endsLine = (line.right - line.left) < lineWidth;
            if (!endsLine)
            {
                ++i;
                continue;
            }
        }
        // The line ends at its last break, which is consumed; without one it breaks inside the word,
        // and the character that did not fit starts the next line.
        const bool isBreakConsumed = lastBreak != -1;
        const int32_t end = isBreakConsumed ? lastBreak : i;
        // Runs once, at the end of the first line, since later lines start past 0. Every line's
        // rectangle keeps the box's height and steps down by one line, so raising the first places
        // the whole block. Three lines of 20 give a wholeHeight of 60 and a shift of 40, halved to
        // 20 when centred; in a box from 0 to 100 the centred lines then start at 20, 40 and 60.
        if (!isQuerying && lineStart == 0 && !IsTopAlignment(style.align))
        {
            float wholeHeight = 0.0f;
            WrapLines(true, wholeHeight);
            float shift = wholeHeight - lineHeight;
            if (IsVerticallyCentred(style.align))
                shift *= 0.5f;
            line.top -= shift;
            line.bottom -= shift;
        }
        RenderWithoutWordBreaksOrQueryHeight(isQuerying, height, line, lineStart, end);
        lineStart = end + (isBreakConsumed ? 1 : 0);
        i = lineStart;
        lineWidth = 0.0f;
        lastBreak = -1;
        atLineStart = true;
        line.left = layout.left;
        line.right = layout.right;
        line.top += lineHeight;
        line.bottom += lineHeight;
    }
    // A text that ends in a consumed break leaves nothing for this line, so "ab\n" in a wide box
    // counts one line, not two.
    if (lineStart < count)
        RenderWithoutWordBreaksOrQueryHeight(isQuerying, height, line, lineStart, count);
}

void FontTextLayout::RenderWithoutWordBreaksOrQueryHeight(bool isQuerying, float& height, const FontRect& line,
                                                          int32_t start, int32_t end)
{
    ProfilerScope scope("RenderWithoutWordBreaksOrQueryHeight");
    if (isQuerying)
    {
        height += lineHeight;
        return;
    }
    // Only drawing skips lines below the box; the height above counts them too.
    if (line.top > layout.bottom)
        return;
    RenderWithoutWordBreaks(line, start, end);
}

float FontTextLayout::BaselineSnap() const
{
    const Glyph* aGlyph = resource.FindBestGlyph('a');
    if (!ASSERT_AS(aGlyph != nullptr && aGlyph->isValid, "aGlyph != NULL && aGlyph->isValid"))
        return 0.0f;
    if (!ASSERT_AS(resource.pageTextures.IsIndexValid(aGlyph->page), "pageTextures.IsIndexValid(aGlyph->page)"))
        return 0.0f;
    // The distance from the bottom of "a" to its rounded pixel row. With factor 0.5 and yoffset
    // plus height of 25, j is 12.5 and the answer 0.5. The glyph loop adds it before rounding, so
    // a glyph ending at 12 also gets 13 and shares the baseline.
    const float j = factor * static_cast<float>(aGlyph->yoffset + aGlyph->height);
    return RoundHalfUp(j) - j;
}

Color FontTextLayout::LineColor() const
{
    Color color = style.textDefaultColor;
    // Scales the style's colour only: a colour in the parameters replaces the result, alpha
    // included.
    if (params.hasAlphaScale)
        color.a *= params.alphaScale;
    if (params.hasColor)
        color = params.color;
    if (pass == Pass::Text)
        return color;
    Color shadow = params.hasDropShadowColor ? params.dropShadowColor : style.dropShadowDefaultColor;
    // The shadow fades with its text: a text alpha of 0.5 halves the shadow's.
    shadow.a *= color.a;
    return shadow;
}

void FontTextLayout::RenderWithoutWordBreaks(const FontRect& line, int32_t start, int32_t end)
{
    ProfilerScope scope("RenderWithoutWordBreaks");
    const float h = lineHeight;
    float y = line.top;
    if (IsVerticallyCentred(style.align))
        y = line.top + 0.5f * (line.bottom - line.top) - 0.5f * h;
    else if (!IsTopAlignment(style.align))
        y = line.bottom - h;

    const float width = line.right - line.left;
    // Called only for centred and right alignments, so a left one costs no measuring. Clipping
    // caps the width at the box, which keeps the start of an overlong text visible: in a box of
    // 100, a centred text of 140 starts at the left edge (50 - 50), not 20 before it.
    auto measured = [&] {
        const float w = font.MeasureWideTextWidth(text + start, end - start, scale);
        return style.isClipped ? std::min(w, width) : w;
    };
    float x = line.left;
    switch (style.align)
    {
    case FontAlignment::Center:
    case FontAlignment::TopCenter:
    case FontAlignment::BottomCenter:
        x = line.left + 0.5f * width - 0.5f * measured();
        break;
    case FontAlignment::Right:
    case FontAlignment::TopRight:
    case FontAlignment::BottomRight:
        x = line.right - measured();
        break;
    default:
        break;
    }
    if (y + h < clip.top || y > clip.bottom || g_prim2D == nullptr)
        return;

    const Color color = LineColor();
    const float snap = BaselineSnap();
    const float f = factor;
    // Glyph positions are in page texels, so scaleW and scaleH must not be 0 here;
    // HasDrawableMetrics tests for that.
    const float texelWidth = 1.0f / static_cast<float>(resource.scaleW);
    const float texelHeight = 1.0f / static_cast<float>(resource.scaleH);
    float pen = x;
    for (int32_t i = start; i < end; ++i)
    {
        const Glyph* glyph = resource.FindBestGlyph(text[i]);
        if (glyph == nullptr || !glyph->isValid)
            continue;
        if (ASSERT_AS(resource.pageTextures.IsIndexValid(glyph->page), "pageTextures.IsIndexValid(glyph->page)"))
        {
            const float right = std::trunc(pen + f * glyph->width + f * glyph->xoffset);
            // Clipping works by whole glyphs: one that would pass the right edge is dropped with
            // everything after it.
            if (style.isClipped && right > line.right)
                break;
            g_prim2D->SetTexture(resource.pageTextures[glyph->page].texture);
            const float bottomOffset = RoundHalfUp(f * glyph->yoffset + f * glyph->height + snap);
            const Rect quad(static_cast<int32_t>(std::trunc(f * glyph->xoffset + pen)),
                            static_cast<int32_t>(std::trunc(y + f * glyph->yoffset)), static_cast<int32_t>(right),
                            static_cast<int32_t>(std::trunc(y + bottomOffset)));
            const UvRect uv(glyph->x * texelWidth, glyph->y * texelHeight, (glyph->x + glyph->width) * texelWidth,
                            (glyph->y + glyph->height) * texelHeight);
            g_prim2D->RenderRect(quad, uv, color);
        }
        pen += f * glyph->xadvance;
        // The pair is looked up within the line only, so the last glyph adds no kerning toward a
        // character on the next line.
        if (i + 1 < end)
            pen += f * static_cast<float>(resource.GetKerningPairWidthAdjustment(glyph, text[i + 1]));
        if (style.isClipped && pen > line.right)
            break;
    }
}

void FontTextLayout::SetupShader() const
{
    ProfilerScope scope("SetupShader");
    if (g_prim2D == nullptr || g_shaderSystem == nullptr || g_prim2D->GetActiveShader() == ShaderId::Invalid)
        return;
    Shader* shader = g_shaderSystem->GetShader(g_prim2D->GetActiveShader());
    if (shader == nullptr)
        return;
    shader->SetFloat(ShaderParam::FontExteriorSmoothness, 1.0f);
    shader->SetFloat(ShaderParam::FontInteriorSmoothness, 1.0f);
    shader->SetFloat(ShaderParam::FontScale, factor);
    if (pass == Pass::DropShadow)
    {
        shader->SetBool(ShaderParam::RenderDropShadow, true);
        shader->SetVector2(ShaderParam::DropShadowOffset, font.dropShadow.offset);
        shader->SetFloat(ShaderParam::DropShadowMinDistance, font.dropShadow.minDistance);
        shader->SetFloat(ShaderParam::DropShadowMaxDistance, font.dropShadow.maxDistance);
    }
    else
    {
        shader->SetBool(ShaderParam::RenderDropShadow, false);
    }
    if (ASSERT_AS(resource.pageTextures.Count() > 0, "pageTextures.Count() > 0"))
    {
        // The texel size comes from the first page alone, and is left unset here when that page is
        // null or has no size.
        Texture* page = resource.pageTextures[0].texture;
        int32_t width = 0;
        int32_t height = 0;
        if (page != nullptr)
            page->GetResourceSize(true, width, height);
        if (width > 0 && height > 0)
        {
            shader->SetFloat(ShaderParam::TexturePixelWidth, 1.0f / static_cast<float>(width));
            shader->SetFloat(ShaderParam::TexturePixelHeight, 1.0f / static_cast<float>(height));
        }
    }
    shader->CommitParamChanges();
}

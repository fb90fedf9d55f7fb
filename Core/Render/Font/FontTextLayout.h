// The layout of one text of a font in its box, for drawing or for its height: lines placed by the
// style's alignment, wrapped at spaces and line feeds when asked, and each glyph as a quad of the
// 2D batch. The text is held in the font system's shared buffer for the life of the layout.
#pragma once

#include "Core/Render/Color.h"
#include "Core/Render/Font/FontRect.h"

#include <cstdint>

class Font;
class FontResource;
struct FontStyle;
struct Glyph;
struct PaintTextParams;

class FontTextLayout
{
public:
    enum class Pass
    {
        DropShadow,
        Text
    };

    FontTextLayout(const Font& font, const char16_t* text, int32_t count, float scale, const FontRect& clip,
                   const FontRect& layout, const FontStyle& style, const PaintTextParams& params);

    // h, the height of every line.
    float GetLineHeight() const { return lineHeight; }
    // The height of the wrapped text: h for each line.
    float QueryWrappedHeight();
    // One pass of the text: the shader set up for it, the lines drawn and the batch flushed.
    void Draw(Pass pass, bool isWrapped);

private:
    // Lays out the wrapped lines: each counted into height when querying, else drawn.
    void WrapLines(bool isQuerying, float& height);
    // A line [start, end) in its rectangle: counted, or drawn unless it starts below the layout.
    void RenderWithoutWordBreaksOrQueryHeight(bool isQuerying, float& height, const FontRect& line, int32_t start,
                                              int32_t end);
    void RenderWithoutWordBreaks(const FontRect& line, int32_t start, int32_t end);
    float Advance(const Glyph* glyph) const;
    float BaselineSnap() const;
    Color LineColor() const;
    void SetupShader() const;

    const Font& font;
    const FontResource& resource;
    const char16_t* text;
    int32_t count;
    float scale;
    // The font's metric scale times the text's scale.
    float factor;
    float lineHeight;
    const FontRect& clip;
    const FontRect& layout;
    const FontStyle& style;
    const PaintTextParams& params;
    Pass pass = Pass::Text;
};

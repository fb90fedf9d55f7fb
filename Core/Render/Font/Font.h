// A font of a font set: its id, the font file it draws with, the pixel height it is drawn at and an
// optional drop shadow, over the resource of that file shared with every font naming it. It
// measures, wraps, aligns and draws text; every metric of the file is scaled by
// typefaceHeight / fontSize.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Render/Font/FontDropShadow.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class FontResource;
struct FontStyle;
struct PaintTextParams;

class Font : public Archivable, public ReflectionAdaptor
{
public:
    static constexpr int32_t kNameCapacity = 256;
    using Name = FixedString<kNameCapacity>;

    Font() = default;
    // Released by now (reported otherwise).
    ~Font() override;
    Font(const Font&) = default;
    Font& operator=(const Font&) = default;

    // "id", "osFileName", "typefaceHeight", "hasDropShadow", then "dropShadow" only when it is set.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    template <typename Fields>
    void Visit(Fields& fields)
    {
        fields.String("id", id.GetBuffer(), kNameCapacity);
        fields.String("osFileName", osFileName.GetBuffer(), kNameCapacity);
        fields.Int("typefaceHeight", typefaceHeight);
        fields.Bool("hasDropShadow", hasDropShadow);
        if (hasDropShadow)
            fields.Object("dropShadow", dropShadow);
    }
    // The same labels in the group "Font".
    void AddValues(ReflectionValueList& list) override;

    // typefaceHeight / fontSize: 0 without a resource, or with one whose metrics cannot be drawn.
    float GetMetricScale() const;
    // The line height at the scale, keeping its fraction.
    float GetLineHeight(float scale) const;
    // The kerning between the two characters at the scale, whole pixels; 0 when the first has no glyph.
    int32_t GetKerning(uint32_t first, uint32_t second, float scale) const;
    // The pen advance of the whole UTF-8 text.
    float MeasureTextWidth(const char* text, float scale) const;
    float MeasureWideTextWidth(const char16_t* text, int32_t count, float scale) const;
    // The height RenderText gives the text laid out in a box (0, 0, width, 0).
    float QueryTextHeight(const char* text, const FontStyle& style, float scale, float width) const;
    // Draws the UTF-8 text into layout, cut by clip; with heightAccumulator, adds the text's height
    // to it instead and draws nothing. Runs inside the painter's text state, whose 2D batch draws
    // with the shader Font.
    void RenderText(const char* text, float* heightAccumulator, float scale, const FontRect& clip,
                    const FontRect& layout, const FontStyle& style, const PaintTextParams& params) const;

    Name id;
    Name osFileName;
    // The nominal pixel height.
    int32_t typefaceHeight = 0;
    bool hasDropShadow = false;
    FontDropShadow dropShadow;
    // Shared with the fonts of the same file; acquired and released by the font system.
    FontResource* resource = nullptr;
};

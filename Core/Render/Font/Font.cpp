/*
 * Measures and draws text with the glyphs of a shared font resource, scaling the file's metrics to
 * the font's own height. UTF-8 text is first converted by the font system into its wide buffer,
 * which the measuring and layout code then reads. GetMetricScale gives 0 for a font that cannot be
 * drawn, and measuring and drawing both stop on that value. Height queries go through RenderText
 * as well, so they follow the same layout as drawing.
 */
#include "Core/Render/Font/Font.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Render/Font/FontResource.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Font/FontTextLayout.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Utility/Output.h"

#include <cmath>

// Does not release the resource, only reports one still held. Copying a font copies the pointer
// too, so a copy must also have it cleared before it goes.
Font::~Font()
{
    ASSERT_AS(resource == nullptr, "resource == NULL");
}

// Read and Write share Visit and so one field order; hasDropShadow comes before the shadow because
// it decides whether the shadow follows.
DEFINE_READ_WRITE_THROUGH_VISIT(Font)

void Font::AddValues(ReflectionValueList& list)
{
    list.AddString("id", "Font", id.GetBuffer(), kNameCapacity);
    list.AddString("osFileName", "Font", osFileName.GetBuffer(), kNameCapacity);
    list.AddInt("typefaceHeight", "Font", &typefaceHeight);
    list.AddBool("hasDropShadow", "Font", &hasDropShadow);
    if (hasDropShadow)
        list.AddObject("dropShadow", "Font", &dropShadow);
}

float Font::GetMetricScale() const
{
    // A file without a size or texture scale would divide every metric by zero: it draws nothing.
    if (resource == nullptr || !resource->HasDrawableMetrics())
        return 0.0f;
    // A typefaceHeight of 24 over a fontSize of 32 gives 0.75, so a file line height of 40 becomes
    // 30 pixels at scale 1.
    return static_cast<float>(typefaceHeight) / static_cast<float>(resource->fontSize);
}

float Font::GetLineHeight(float scale) const
{
    if (resource == nullptr)
        return 0.0f;
    return GetMetricScale() * static_cast<float>(resource->lineHeight) * scale;
}

int32_t Font::GetKerning(uint32_t first, uint32_t second, float scale) const
{
    if (resource == nullptr)
        return 0;
    const Glyph* glyph = resource->FindBestGlyph(first);
    if (glyph == nullptr || !glyph->isValid)
        return 0;
    const float amount = static_cast<float>(resource->GetKerningPairWidthAdjustment(glyph, second));
    // The cast drops the fraction toward zero: an amount of -3 at a metric scale of 0.5 gives -1,
    // where MeasureWideTextWidth would add -1.5.
    return static_cast<int32_t>(amount * scale * GetMetricScale());
}

float Font::MeasureTextWidth(const char* text, float scale) const
{
    if (!ASSERT(g_fontSystem != nullptr))
        return 0.0f;
    // The count belongs to the text just converted, so the buffer is read before anything else is
    // converted.
    const int32_t count = g_fontSystem->ConvertToWideText(text);
    return MeasureWideTextWidth(g_fontSystem->GetWideText(), count, scale);
}

float Font::MeasureWideTextWidth(const char16_t* text, int32_t count, float scale) const
{
    // Also covers a null resource, whose scale is 0, so the loop can use resource without a check.
    const float k = GetMetricScale();
    // A font that cannot be drawn measures nothing.
    if (k == 0.0f || text == nullptr)
        return 0.0f;
    float width = 0.0f;
    for (int32_t i = 0; i < count; ++i)
    {
        const Glyph* glyph = resource->FindBestGlyph(text[i]);
        if (glyph == nullptr || !glyph->isValid)
            continue;
        // With advances 10 and 12, a kerning of -2 and k 0.5 at scale 1, the width grows 5, 4, 10.
        // The last character has no follower and adds no kerning.
        width += scale * static_cast<float>(glyph->xadvance) * k;
        if (i + 1 < count)
            width += k * scale * static_cast<float>(resource->GetKerningPairWidthAdjustment(glyph, text[i + 1]));
    }
    return width;
}

float Font::QueryTextHeight(const char* text, const FontStyle& style, float scale, float width) const
{
    // Starts at 0 because RenderText adds to the height; passing the pointer is also what keeps it
    // from drawing.
    float height = 0.0f;
    const FontRect layout(0.0f, 0.0f, width, 0.0f);
    RenderText(text, &height, scale, layout, layout, style, PaintTextParams());
    return height;
}

void Font::RenderText(const char* text, float* heightAccumulator, float scale, const FontRect& clip,
                      const FontRect& layout, const FontStyle& style, const PaintTextParams& params) const
{
    if (resource == nullptr || !ASSERT(g_fontSystem != nullptr))
        return;
    const int32_t count = g_fontSystem->ConvertToWideText(text);
    FontTextLayout textLayout(*this, g_fontSystem->GetWideText(), count, scale, clip, layout, style, params);
    const bool isWrapped = style.multiLine == FontMultiLineMode::EnabledWithWordWrap;
    // A font that cannot be drawn is no height and draws nothing.
    if (GetMetricScale() == 0.0f)
        return;
    if (heightAccumulator != nullptr)
    {
        ProfilerScope scope("QueryHeight");
        ProfilerScope modeScope(isWrapped ? "QueryHeight-MultiLine" : "QueryHeight-NoMultiLine");
        *heightAccumulator += isWrapped ? textLayout.QueryWrappedHeight() : textLayout.GetLineHeight();
        return;
    }
    // The shadow pass runs before the text pass so that the text covers it.
    if (hasDropShadow)
    {
        ProfilerScope scope(isWrapped ? "RenderFontDropShadow-MultiLine" : "RenderFontDropShadow-NoMultiLine");
        textLayout.Draw(FontTextLayout::Pass::DropShadow, isWrapped);
    }
    ProfilerScope scope(isWrapped ? "RenderFont-MultiLine" : "RenderFont-NoMultiLine");
    textLayout.Draw(FontTextLayout::Pass::Text, isWrapped);
}

// How a text is drawn in its box: its colours, one of nine alignments, on one line or wrapped at
// words, and whether it is cut at the box's sides.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/FontEnums.h"

struct FontStyle : public Archivable, public ReflectionAdaptor
{
    FontStyle() = default;
    explicit FontStyle(FontAlignment align_)
        : align(align_)
    {
    }

    // "textDefaultColor", "dropShadowDefaultColor", "outerGlowDefaultColor", "align", "multiLine"
    // (both by name), "isClipped".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The three colours, "Align", "MultiLine" and "Is Clipped" in the group "FontStyle".
    void AddValues(ReflectionValueList& list) override;

    template <typename Fields>
    void Visit(Fields& fields)
    {
        fields.Color("textDefaultColor", textDefaultColor);
        fields.Color("dropShadowDefaultColor", dropShadowDefaultColor);
        fields.Color("outerGlowDefaultColor", outerGlowDefaultColor);
        fields.Enum("align", align);
        fields.Enum("multiLine", multiLine);
        fields.Bool("isClipped", isClipped);
    }

    // The style with its three colours' alpha multiplied by alpha: a text fading with its window.
    FontStyle Faded(float alpha) const
    {
        FontStyle faded = *this;
        faded.textDefaultColor.a *= alpha;
        faded.dropShadowDefaultColor.a *= alpha;
        faded.outerGlowDefaultColor.a *= alpha;
        return faded;
    }

    Color textDefaultColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color dropShadowDefaultColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    // Carried and archived; the drawing does not use it.
    Color outerGlowDefaultColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    FontAlignment align = FontAlignment::Left;
    FontMultiLineMode multiLine = FontMultiLineMode::Disabled;
    bool isClipped = false;
};

// The looks of a shown tip, one record for clickable tips and one for those that must be
// dismissed: the outline around the highlighted control ("highlightOutlineMargins" shrink the
// highlight to it, negative ones grow it; "highlightOutlineBrush"), the arrow on each side of it
// ("arrows", one under each UiTipArrowAnchor name), and the text with its underlay
// ("textUnderlay" placed by "textUnderlayLayout" in the tip window, "textLayout" placing the text in
// the underlay, "textFont").
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Core/Window/WindowMargins.h"
#include "Game/Window/UiTips/UiTipArrowDef.h"
#include "Game/Window/UiTips/UiTipEnums.h"

class UiTipRenderData : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    UiTipArrowDef& Arrow(UiTipArrowAnchor anchor) { return arrows[static_cast<int32_t>(anchor)]; }
    const UiTipArrowDef& Arrow(UiTipArrowAnchor anchor) const { return arrows[static_cast<int32_t>(anchor)]; }

    WindowMargins highlightOutlineMargins;
    BrushId highlightOutlineBrush;
    EnumIndexedArray<UiTipArrowAnchor, UiTipArrowDef, kUiTipArrowAnchorCount> arrows;
    BrushId textUnderlay;
    WindowLayout textUnderlayLayout;
    WindowLayout textLayout;
    FontRef textFont;

private:
    template <typename Io>
    void Visit(Io& io);
};

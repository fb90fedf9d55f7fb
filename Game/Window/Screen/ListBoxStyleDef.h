// The look of a styled list box: its underlay and overlay, font, item brushes, scroll bar and the
// spacing of its items.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowMargins.h"
#include "Game/Window/Screen/ListBoxItemBrushes.h"

#include <cstdint>

// Plain data whose Visit serves both reading and writing; a member left out of it keeps its
// default after a read.
class ListBoxStyleDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("underlay", underlay);
        io.Field("overlay", overlay);
        io.Object("font", font);
        // Each of these three has underlay and overlay keys of its own; visiting them as named
        // objects keeps those apart from the list's own pair above.
        io.Object("firstItemBrushes", firstItemBrushes);
        io.Object("middleItemBrushes", middleItemBrushes);
        io.Object("lastItemBrushes", lastItemBrushes);
        io.Int("scrollBarWidth", scrollBarWidth);
        io.Int("scrollBarMinThumbHeight", scrollBarMinThumbHeight);
        io.Int("scrollBarThumbIconHeight", scrollBarThumbIconHeight);
        io.Field("scrollBarUnderlay", scrollBarUnderlay);
        io.Field("scrollBarThumbUnderlay", scrollBarThumbUnderlay);
        io.Field("scrollBarThumbIcon", scrollBarThumbIcon);
        io.Int("itemHeightBuffer", itemHeightBuffer);
        io.Field("itemContainerMargins", itemContainerMargins);
    }

    BrushId underlay;
    BrushId overlay;
    FontRef font;
    // One set of brushes for each position in the list, each with a plain and a selected variant.
    ListBoxItemBrushes firstItemBrushes;
    ListBoxItemBrushes middleItemBrushes;
    ListBoxItemBrushes lastItemBrushes;
    // Zero until read, since an integer without an initializer would be indeterminate;
    // itemHeightBuffer needs its zero for the same reason.
    int32_t scrollBarWidth = 0;
    int32_t scrollBarMinThumbHeight = 0;
    int32_t scrollBarThumbIconHeight = 0;
    BrushId scrollBarUnderlay;
    BrushId scrollBarThumbUnderlay;
    BrushId scrollBarThumbIcon;
    int32_t itemHeightBuffer = 0;
    WindowMargins itemContainerMargins;
};

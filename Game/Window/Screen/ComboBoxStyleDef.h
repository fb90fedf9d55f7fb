// The look of a styled combo box: its item font and colours, the measures of its list and scroll
// bar, an optional icon, and the brushes of header, list, scroll bar and items.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

#include <cstdint>

// Plain data with one Visit for both directions, so a new member needs its line there to be read
// and written at all.
class ComboBoxStyleDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        // These keys are the archive's names and must stay as they are for existing data to be
        // found; the members may be renamed freely.
        io.Object("itemTextFont", itemTextFont);
        io.Color("itemTextColorWhenHeader", itemTextColorWhenHeader);
        io.Color("itemTextColorWhenListBox", itemTextColorWhenListBox);
        io.Color("itemTextColorWhenListBoxSelected", itemTextColorWhenListBoxSelected);
        io.Int("scrollBarWidth", scrollBarWidth);
        io.Int("itemSpacing", itemSpacing);
        io.Int("arrowIconWidth", arrowIconWidth);
        io.Int("listBoxMaxHeight", listBoxMaxHeight);
        io.Bool("hasIcon", hasIcon);
        // Visited whatever hasIcon says, so styles with and without an icon have the same set of
        // keys.
        io.Object("iconLayout", iconLayout);
        io.Int("itemTextLeftMargin", itemTextLeftMargin);
        io.Field("underlay", underlay);
        io.Field("arrowIcon", arrowIcon);
        io.Field("listBoxUnderlay", listBoxUnderlay);
        io.Field("scrollBarUnderlay", scrollBarUnderlay);
        io.Field("scrollBarThumbUnderlay", scrollBarThumbUnderlay);
        io.Field("scrollBarThumbIcon", scrollBarThumbIcon);
        io.Field("activeListBoxItemUnderlay", activeListBoxItemUnderlay);
        io.Field("inactiveListBoxItemUnderlay", inactiveListBoxItemUnderlay);
    }

    FontRef itemTextFont;
    // The three colours correspond to the three kinds in ComboBoxItemRenderRecord: header, list
    // item and selected list item. Each is opaque white until a definition is read.
    Color itemTextColorWhenHeader = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color itemTextColorWhenListBox = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color itemTextColorWhenListBoxSelected = Color(1.0f, 1.0f, 1.0f, 1.0f);
    // Plain integers have no constructor, so the explicit zeros keep a style that was never read
    // from holding indeterminate measures. The same goes for hasIcon.
    int32_t scrollBarWidth = 0;
    int32_t itemSpacing = 0;
    int32_t arrowIconWidth = 0;
    int32_t listBoxMaxHeight = 0;
    bool hasIcon = false;
    WindowLayout iconLayout;
    int32_t itemTextLeftMargin = 0;
    BrushId underlay;
    BrushId arrowIcon;
    BrushId listBoxUnderlay;
    BrushId scrollBarUnderlay;
    BrushId scrollBarThumbUnderlay;
    BrushId scrollBarThumbIcon;
    BrushId activeListBoxItemUnderlay;
    BrushId inactiveListBoxItemUnderlay;
};

// The floating menu's definition "FrontEnd-FloatingMenu": the panel's keys, then "cursorOffset"
// (where the menu's corner sits from the cursor), "menuWidth", "buttonEdgeMargins" (between the
// menu's edges and its buttons), "buttonHeight" (all in layout units), "buttonStyle" (a Button
// style that the menu gives each of its buttons), and one button definition per action under the
// action's name, in action order.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/WindowMargins.h"
#include "Game/Window/FrontEnd/FloatingMenuAction.h"
#include "Game/Window/FrontEnd/FloatingMenuButtonDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"
#include "Game/Window/Screen/ScreenStyle.h"

#include <cstdint>

class FloatingMenuDef : public ScreenPanelDef
{
public:
    static constexpr const char* kSetName = "FrontEnd-FloatingMenu";

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Point("cursorOffset", cursorOffset);
        io.Int("menuWidth", menuWidth);
        io.Field("buttonEdgeMargins", buttonEdgeMargins);
        io.Int("buttonHeight", buttonHeight);
        io.Field("buttonStyle", buttonStyle);
        for (int32_t action = 0; action < kFloatingMenuActionCount; ++action)
            io.Object(ToString(static_cast<FloatingMenuAction>(action)), buttonDefs[action]);
    }

    // The caption of an action's button; empty (after a report) for an action outside the list.
    const char* ButtonText(FloatingMenuAction action) const;
    // The icon of an action's button; null (after a report) for an action outside the list.
    Brush* ButtonIcon(FloatingMenuAction action) const;

    // The menu's area for actionCount buttons, in the parent's pixels (cursor and parentArea are in
    // them too): its top-left corner at the cursor moved by the offset (x right, y down) or, when that
    // would pass the parent's bottom, its bottom-left corner at the cursor moved by x right and y up;
    // then moved left by whatever passes the parent's right edge. Width and height are the layout
    // units times scale.
    Rect MenuArea(const Point& cursor, int32_t actionCount, float scale, const Rect& parentArea) const;
    // Button index's area inside the menu, in layout units: below the top margin and the buttons
    // before it, from the left margin across the menu's width (menuPixelWidth over scale, to the
    // nearest unit) less both side margins, never narrower than 0.
    Rect ButtonArea(int32_t index, int32_t menuPixelWidth, float scale) const;

    Point cursorOffset;
    int32_t menuWidth = 0;
    WindowMargins buttonEdgeMargins;
    int32_t buttonHeight = 0;
    ScreenStyle buttonStyle{ScreenStyleComponentType::Button};
    EnumIndexedArray<FloatingMenuAction, FloatingMenuButtonDef, kFloatingMenuActionCount> buttonDefs;
};

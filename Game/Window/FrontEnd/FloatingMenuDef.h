// The floating menu's definition "FrontEnd-FloatingMenu": the panel's keys, then "cursorOffset"
// (where the menu's corner sits from the cursor), "menuWidth", "buttonEdgeMargins" (between the
// menu's edges and its buttons), "buttonHeight" (all in layout units), "buttonStyle" (a Button
// style that the menu gives each of its buttons), and one button definition per action under the
// action's name, in action order.
#pragma once

#include "Core/Math/Point.h"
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

    Point cursorOffset;
    int32_t menuWidth = 0;
    WindowMargins buttonEdgeMargins;
    int32_t buttonHeight = 0;
    ScreenStyle buttonStyle{ScreenStyleComponentType::Button};
    EnumIndexedArray<FloatingMenuAction, FloatingMenuButtonDef, kFloatingMenuActionCount> buttonDefs;
};

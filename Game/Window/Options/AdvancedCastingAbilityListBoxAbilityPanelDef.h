// An ability row's definition in the advanced casting list: the panel's keys, "iconLayout",
// "nameLayout", "nameFont", then "normalCastButton", "quickCastButton", "smartCastButton" and
// "shouldMoveToWithinRangeButton", each a nested button definition. The buttons own theirs.
#pragma once

#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class AdvancedCastingAbilityListBoxAbilityPanelDef : public ScreenPanelDef
{
public:
    struct Children
    {
        ScreenButtonDef& normalCastButton;
        ScreenButtonDef& quickCastButton;
        ScreenButtonDef& smartCastButton;
        ScreenButtonDef& shouldMoveToWithinRangeButton;
    };

    explicit AdvancedCastingAbilityListBoxAbilityPanelDef(const Children& children_)
        : children(children_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("iconLayout", iconLayout);
        io.Object("nameLayout", nameLayout);
        io.Object("nameFont", nameFont);
        io.Object("normalCastButton", children.normalCastButton);
        io.Object("quickCastButton", children.quickCastButton);
        io.Object("smartCastButton", children.smartCastButton);
        io.Object("shouldMoveToWithinRangeButton", children.shouldMoveToWithinRangeButton);
    }

    Children children;
    WindowLayout iconLayout;
    WindowLayout nameLayout;
    FontRef nameFont;
};

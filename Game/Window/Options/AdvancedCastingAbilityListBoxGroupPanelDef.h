// A group's definition in the advanced casting list: the panel's keys, "headerHeight", the
// "toggleExpandedButton", "resetAllButton" and "setAllQuickCastButton" definitions, the glyph and
// item groups' header icon, name and card ("glyphIcon", "glyphName", "glyphSimpleInfoCardDef",
// "itemIcon", "itemName", "itemSimpleInfoCardDef"), where the header's icon and name go
// ("iconLayout", "nameLayout", "nameFont"), "abilityPanelHeight" and "abilityPanelTemplate", the
// ability row definition every row copies. Heights are unscaled. The children own theirs.
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/InfoCard/SimpleCardDef.h"
#include "Game/Window/Options/AdvancedCastingAbilityListBoxAbilityPanelDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class AdvancedCastingAbilityListBoxGroupPanelDef : public ScreenPanelDef
{
public:
    struct Children
    {
        ScreenButtonDef& toggleExpandedButton;
        ScreenButtonDef& resetAllButton;
        ScreenButtonDef& setAllQuickCastButton;
        AdvancedCastingAbilityListBoxAbilityPanelDef& abilityPanelTemplate;
    };

    explicit AdvancedCastingAbilityListBoxGroupPanelDef(const Children& children_)
        : children(children_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Int("headerHeight", headerHeight);
        io.Object("toggleExpandedButton", children.toggleExpandedButton);
        io.Object("resetAllButton", children.resetAllButton);
        io.Object("setAllQuickCastButton", children.setAllQuickCastButton);
        io.Field("glyphIcon", glyphIcon);
        io.Field("glyphName", glyphName);
        io.Object("glyphSimpleInfoCardDef", glyphSimpleInfoCardDef);
        io.Field("itemIcon", itemIcon);
        io.Field("itemName", itemName);
        io.Object("itemSimpleInfoCardDef", itemSimpleInfoCardDef);
        io.Object("iconLayout", iconLayout);
        io.Object("nameLayout", nameLayout);
        io.Object("nameFont", nameFont);
        io.Int("abilityPanelHeight", abilityPanelHeight);
        io.Object("abilityPanelTemplate", children.abilityPanelTemplate);
    }

    Children children;
    int32_t headerHeight = 0;
    BrushId glyphIcon;
    StringId glyphName;
    SimpleCardDef glyphSimpleInfoCardDef;
    BrushId itemIcon;
    StringId itemName;
    SimpleCardDef itemSimpleInfoCardDef;
    WindowLayout iconLayout;
    WindowLayout nameLayout;
    FontRef nameFont;
    int32_t abilityPanelHeight = 0;
};

// The key-binding page's definition: the panel's keys, then the group labels
// "specialUseAbilityPanelGroupLabel", "glyphUseAbilityPanelGroupLabel", "itemUseAbilityPanelGroupLabel"
// and "questUseAbilityPanelGroupLabel", each a nested label definition. The labels own theirs.
#pragma once

#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class OptionsDialogKeyBindPanelDef : public ScreenPanelDef
{
public:
    struct Children
    {
        ScreenLabelDef& specialGroupLabel;
        ScreenLabelDef& glyphGroupLabel;
        ScreenLabelDef& itemGroupLabel;
        ScreenLabelDef& questGroupLabel;
    };

    explicit OptionsDialogKeyBindPanelDef(const Children& children_)
        : children(children_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("specialUseAbilityPanelGroupLabel", children.specialGroupLabel);
        io.Object("glyphUseAbilityPanelGroupLabel", children.glyphGroupLabel);
        io.Object("itemUseAbilityPanelGroupLabel", children.itemGroupLabel);
        io.Object("questUseAbilityPanelGroupLabel", children.questGroupLabel);
    }

    Children children;
};

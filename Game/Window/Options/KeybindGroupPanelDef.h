// A key-binding group panel's definition: the panel's keys, then "toggleExpandedButton",
// "groupNameLabel" and "keyPanelTemplate" (the key panel definition every row of the group copies),
// each a nested definition. The children own theirs; this names them.
#pragma once

#include "Game/Window/Options/KeybindKeyPanelDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class KeybindGroupPanelDef : public ScreenPanelDef
{
public:
    struct Children
    {
        ScreenButtonDef& toggleExpandedButton;
        ScreenLabelDef& groupNameLabel;
        KeybindKeyPanelDef& keyPanelTemplate;
    };

    explicit KeybindGroupPanelDef(const Children& children_)
        : children(children_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("toggleExpandedButton", children.toggleExpandedButton);
        io.Object("groupNameLabel", children.groupNameLabel);
        io.Object("keyPanelTemplate", children.keyPanelTemplate);
    }

    Children children;
};

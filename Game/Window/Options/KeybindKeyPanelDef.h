// A key panel's definition: the panel's keys, then "inputNameLabel", "rebindPrimaryButton",
// "clearPrimaryButton", "rebindSecondaryButton" and "clearSecondaryButton", each the nested
// definition of that child. The children own theirs; this names them.
#pragma once

#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class KeybindKeyPanelDef : public ScreenPanelDef
{
public:
    struct Children
    {
        ScreenLabelDef& inputNameLabel;
        ScreenButtonDef& rebindPrimaryButton;
        ScreenButtonDef& clearPrimaryButton;
        ScreenButtonDef& rebindSecondaryButton;
        ScreenButtonDef& clearSecondaryButton;
    };

    explicit KeybindKeyPanelDef(const Children& children_)
        : children(children_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("inputNameLabel", children.inputNameLabel);
        io.Object("rebindPrimaryButton", children.rebindPrimaryButton);
        io.Object("clearPrimaryButton", children.clearPrimaryButton);
        io.Object("rebindSecondaryButton", children.rebindSecondaryButton);
        io.Object("clearSecondaryButton", children.clearSecondaryButton);
    }

    Children children;
};

// The menu's front-end panel's definition: the panel's keys, then "backdrop", "quitGameButton",
// "optionsButton", "reportBugButton", "exitAppButton", "twitchButton" and "rudizozovuButton", each a
// nested window definition. The panel's windows own their definitions; this names them.
#pragma once

#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class FrontEndPanelDef : public ScreenPanelDef
{
public:
    struct Children
    {
        ScreenPanelDef& backdrop;
        ScreenButtonDef& quitGameButton;
        ScreenButtonDef& optionsButton;
        ScreenButtonDef& reportBugButton;
        ScreenButtonDef& exitAppButton;
        ScreenButtonDef& twitchButton;
        ScreenButtonDef& rudizozovuButton;
    };

    explicit FrontEndPanelDef(const Children& children_)
        : children(children_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("backdrop", children.backdrop);
        io.Object("quitGameButton", children.quitGameButton);
        io.Object("optionsButton", children.optionsButton);
        io.Object("reportBugButton", children.reportBugButton);
        io.Object("exitAppButton", children.exitAppButton);
        io.Object("twitchButton", children.twitchButton);
        io.Object("rudizozovuButton", children.rudizozovuButton);
    }

    Children children;
};

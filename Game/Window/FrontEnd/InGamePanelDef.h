// The menu's in-game panel's definition: the panel's keys, then "backdrop", "quitGameButton",
// "optionsButton", "reportBugButton", "surrenderButton", "tryHeroResetMapButton" and
// "twitchButton", each a nested window definition. The panel's windows own their definitions; this
// names them.
#pragma once

#include "Game/Window/FrontEnd/SurrenderButtonDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class InGamePanelDef : public ScreenPanelDef
{
public:
    struct Children
    {
        ScreenPanelDef& backdrop;
        ScreenButtonDef& quitGameButton;
        ScreenButtonDef& optionsButton;
        ScreenButtonDef& reportBugButton;
        SurrenderButtonDef& surrenderButton;
        ScreenButtonDef& tryHeroResetMapButton;
        ScreenButtonDef& twitchButton;
    };

    explicit InGamePanelDef(const Children& children_)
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
        io.Object("surrenderButton", children.surrenderButton);
        io.Object("tryHeroResetMapButton", children.tryHeroResetMapButton);
        io.Object("twitchButton", children.twitchButton);
    }

    Children children;
};

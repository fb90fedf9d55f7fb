// The ping buttons panel's definition: the styled panel's keys ("layout", "underlay"), then the
// two buttons' definitions, "alertButton" and "retreatButton". The buttons own theirs; this names
// them.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class PingButtonsPanelDef : public ScreenPanelDef
{
public:
    // Each outlives this.
    PingButtonsPanelDef(ScreenButtonDef& alertButton_, ScreenButtonDef& retreatButton_)
        : alertButton(alertButton_)
        , retreatButton(retreatButton_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("alertButton", alertButton);
        io.Object("retreatButton", retreatButton);
    }

private:
    ScreenButtonDef& alertButton;
    ScreenButtonDef& retreatButton;
};

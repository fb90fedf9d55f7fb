// A timer bar panel's definition: the panel's keys, then the bar's look ("barRenderData").
#pragma once

#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class TimerBarPanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("barRenderData", barRenderData);
    }

    CompositeBarRenderData barRenderData;
};

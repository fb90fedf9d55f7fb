// One attribute row's definition: the panel's keys, then "showInfoCardToLeft", carried with the
// definition.
#pragma once

#include "Game/Window/Screen/ScreenPanelDef.h"

class HeroAttributePanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Bool("showInfoCardToLeft", showInfoCardToLeft);
    }

    bool showInfoCardToLeft = false;
};

// A simple-card panel's definition: the panel's keys, then "simpleCardDef".
#pragma once

#include "Game/Window/InfoCard/SimpleCardDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class SimpleCardScreenPanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("simpleCardDef", simpleCardDef);
    }

    SimpleCardDef simpleCardDef;
};

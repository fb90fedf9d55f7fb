// The surrender button's definition: the button's keys, then its card ("infoCardDef").
#pragma once

#include "Game/Window/FrontEnd/SurrenderButtonInfoCardDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

class SurrenderButtonDef : public ScreenButtonDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitButtonKeys(io);
        io.Object("infoCardDef", infoCardDef);
    }

    SurrenderButtonInfoCardDef infoCardDef;
};

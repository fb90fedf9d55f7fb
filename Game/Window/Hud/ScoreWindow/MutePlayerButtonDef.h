// A mute button's definition: the button's keys, then its card texts ("infoCardDef").
#pragma once

#include "Game/Window/Hud/ScoreWindow/MutePlayerInfoCardDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

class MutePlayerButtonDef : public ScreenButtonDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitButtonKeys(io);
        io.Object("infoCardDef", infoCardDef);
    }

    MutePlayerInfoCardDef infoCardDef;
};

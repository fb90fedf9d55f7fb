// A speed button's definition: the button's keys, then the label of the card's speed line
// ("speedLabel"). The pause button's extends it.
#pragma once

#include "Game/Window/Screen/ScreenButtonDef.h"

class PlaybackChangeSpeedButtonDef : public ScreenButtonDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitSpeedButtonKeys(io);
    }
    template <typename Io>
    void VisitSpeedButtonKeys(Io& io)
    {
        VisitButtonKeys(io);
        io.Field("speedLabel", speedLabel);
    }

    StringId speedLabel;
};

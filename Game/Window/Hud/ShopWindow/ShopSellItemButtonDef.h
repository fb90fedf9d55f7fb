// The shop's sell button's definition: the styled button's keys, then the sound played on a sale
// ("sellItemSound"), which replaces the button's own press sound.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Sound/SoundId.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

class ShopSellItemButtonDef : public ScreenButtonDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitButtonKeys(io);
        io.Field("sellItemSound", sellItemSound);
    }

    SoundId sellItemSound;
};

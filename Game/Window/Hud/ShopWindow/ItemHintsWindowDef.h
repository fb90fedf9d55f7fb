// The item hints window's definition ("itemHintsWindow" of the shop): the panel's keys, exactly six
// item buttons under "itemHintButtonCount" and "itemHintButton", then the guide buttons
// ("prevButton", "nextButton"). Another count is reported and the buttons keep the definitions
// they had.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/ShopWindow/ShopItemButtonDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class ItemHintsWindowDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kButtonCount = 6;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Array("itemHintButtonCount", "itemHintButton", buttons);
        io.Object("prevButton", prevButton);
        io.Object("nextButton", nextButton);
    }

    FixedArray<ShopItemButtonDef, kButtonCount> buttons;
    ScreenButtonDef prevButton;
    ScreenButtonDef nextButton;
};

// The future items window's definition ("futureItemsWindow" of the shop): "layout", "underlay", the
// page buttons ("prevButton", "nextButton") and exactly seven item buttons under
// "futureItemButtonCount" and "futureItemButton". Another count is reported and the buttons keep
// the definitions they had.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/ShopWindow/ShopItemButtonDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

#include <cstdint>

class FutureItemsWindowDef : public WindowDef, public Archivable
{
public:
    static constexpr int32_t kButtonCount = 7;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
        io.Field("underlay", underlay);
        io.Object("prevButton", prevButton);
        io.Object("nextButton", nextButton);
        io.Array("futureItemButtonCount", "futureItemButton", buttons);
    }

    WindowLayout layout;
    BrushId underlay;
    ScreenButtonDef prevButton;
    ScreenButtonDef nextButton;
    FixedArray<ShopItemButtonDef, kButtonCount> buttons;
};

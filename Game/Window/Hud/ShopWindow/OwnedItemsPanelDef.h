// The owned items panel's definition ("ownedItemsPanel" of the shop): the panel's keys, then the
// eight slot buttons under "ownedItemButton0" to "ownedItemButton7".
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/FixedArray.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class OwnedItemsPanelDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kButtonCount = 8;
    static constexpr const char* kButtonLabels[kButtonCount] = {
        "ownedItemButton0", "ownedItemButton1", "ownedItemButton2", "ownedItemButton3",
        "ownedItemButton4", "ownedItemButton5", "ownedItemButton6", "ownedItemButton7"};

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        for (int32_t i = 0; i < kButtonCount; ++i)
            io.Object(kButtonLabels[i], buttons[i]);
    }

    FixedArray<ScreenButtonDef, kButtonCount> buttons;
};

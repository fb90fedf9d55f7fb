// The item guides editor's definition ("itemGuidesEditWindow" of the shop): the panel's keys, its
// header ("headerIcon", "headerText"), the "resetButton", what the three guide editors share
// ("itemGuideEditWindowSharedDef") and the editors "itemGuideEditWindow0" to "itemGuideEditWindow2".
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/ShopWindow/ItemGuideEditWindowDef.h"
#include "Game/Window/Hud/ShopWindow/ItemGuideEditWindowSharedDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class ItemGuidesEditWindowDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kGuideCount = 3;
    static constexpr const char* kGuideLabels[kGuideCount] = {"itemGuideEditWindow0", "itemGuideEditWindow1",
                                                              "itemGuideEditWindow2"};

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("headerIcon", headerIcon);
        io.Object("headerText", headerText);
        io.Object("resetButton", resetButton);
        io.Object("itemGuideEditWindowSharedDef", sharedDef);
        for (int32_t i = 0; i < kGuideCount; ++i)
            io.Object(kGuideLabels[i], guides[i]);
    }

    ScreenPanelDef headerIcon;
    ScreenLabelDef headerText;
    ScreenButtonDef resetButton;
    ItemGuideEditWindowSharedDef sharedDef;
    FixedArray<ItemGuideEditWindowDef, kGuideCount> guides;
};

// The shop list's definition ("shopItemListBox"): the styled list box's own keys (its definition,
// which the list holds), the row height before
// scaling, then each row's icon with its selected mark, stacks per purchase, the overlays of normal
// and consumable items, the name, and the cost's icon and text (gold or upgrade transformation).
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenListBoxDef.h"

#include <cstdint>

class ShopItemListBoxDef : public Archivable
{
public:
    // listDef outlives this.
    explicit ShopItemListBoxDef(ScreenListBoxDef& listDef_)
        : listDef(listDef_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Inline(listDef);
        io.Int("itemHeight", itemHeight);
        io.Object("iconLayout", iconLayout);
        io.Field("selectedIconOverlay", selectedIconOverlay);
        io.Object("selectedIconOverlayLayout", selectedIconOverlayLayout);
        io.Object("stackPerPurchaseLayout", stackPerPurchaseLayout);
        io.Object("stackPerPurchaseFont", stackPerPurchaseFont);
        io.Field("normalItemOverlay", normalItemOverlay);
        io.Field("consumableItemOverlay", consumableItemOverlay);
        io.Object("nameLayout", nameLayout);
        io.Object("nameFont", nameFont);
        io.Object("costIconLayout", costIconLayout);
        io.Field("goldIcon", goldIcon);
        io.Field("upgradeTransformationIcon", upgradeTransformationIcon);
        io.Object("costTextLayout", costTextLayout);
        io.Object("costFont", costFont);
        io.Field("upgradeTransformationCostText", upgradeTransformationCostText);
    }

    ScreenListBoxDef& listDef;
    int32_t itemHeight = 0;
    WindowLayout iconLayout;
    BrushId selectedIconOverlay;
    WindowLayout selectedIconOverlayLayout;
    WindowLayout stackPerPurchaseLayout;
    FontRef stackPerPurchaseFont;
    BrushId normalItemOverlay;
    BrushId consumableItemOverlay;
    WindowLayout nameLayout;
    FontRef nameFont;
    WindowLayout costIconLayout;
    BrushId goldIcon;
    BrushId upgradeTransformationIcon;
    WindowLayout costTextLayout;
    FontRef costFont;
    StringId upgradeTransformationCostText;
};

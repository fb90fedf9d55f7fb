// The overlays the shop's item views share ("itemCommonDef"): by the kind of item (normal, active,
// consumable), each also for an owned item, then the small buttons' overlays ("itemHints").
// Consumable wins over active.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Game/Window/Hud/ShopWindow/ShopItemHintsCommonDef.h"

class ShopItemCommonDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("normalOverlay", normalOverlay);
        io.Field("activeOverlay", activeOverlay);
        io.Field("consumableOverlay", consumableOverlay);
        io.Field("ownedOverlay", ownedOverlay);
        io.Field("ownedActiveOverlay", ownedActiveOverlay);
        io.Field("ownedConsumableOverlay", ownedConsumableOverlay);
        io.Object("itemHints", itemHints);
    }

    BrushId normalOverlay;
    BrushId activeOverlay;
    BrushId consumableOverlay;
    BrushId ownedOverlay;
    BrushId ownedActiveOverlay;
    BrushId ownedConsumableOverlay;
    ShopItemHintsCommonDef itemHints;
};

// The overlays of the shop's small item buttons (future items and item hints) by the kind of item
// (normal, active, consumable), and the place and overlays of the mark over an owned one.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"

class ShopItemHintsCommonDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("normalOverlay", normalOverlay);
        io.Field("activeOverlay", activeOverlay);
        io.Field("consumableOverlay", consumableOverlay);
        io.Object("ownedOverlayLayout", ownedOverlayLayout);
        io.Field("ownedOverlay", ownedOverlay);
        io.Field("ownedActiveOverlay", ownedActiveOverlay);
        io.Field("ownedConsumableOverlay", ownedConsumableOverlay);
    }

    BrushId normalOverlay;
    BrushId activeOverlay;
    BrushId consumableOverlay;
    WindowLayout ownedOverlayLayout;
    BrushId ownedOverlay;
    BrushId ownedActiveOverlay;
    BrushId ownedConsumableOverlay;
};

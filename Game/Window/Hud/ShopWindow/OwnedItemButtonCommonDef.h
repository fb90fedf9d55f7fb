// The looks of the shop's owned-item buttons ("ownedItemButtonCommonDef"): underlays and overlays
// of normal, active and consumable slots, of empty and of selected ones, the stack count's place
// and font, and the glow played over a slot that just received an item.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class OwnedItemButtonCommonDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("normalSlotUnderlay", normalSlotUnderlay);
        io.Field("consumableSlotUnderlay", consumableSlotUnderlay);
        io.Field("activeItemSlotUnderlay", activeItemSlotUnderlay);
        io.Field("normalSlotOverlay", normalSlotOverlay);
        io.Field("activeItemSlotOverlay", activeItemSlotOverlay);
        io.Field("consumableSlotOverlay", consumableSlotOverlay);
        io.Field("emptySlotOverlay", emptySlotOverlay);
        io.Field("emptyConsumableSlotOverlay", emptyConsumableSlotOverlay);
        io.Field("selectedItemOverlay", selectedItemOverlay);
        io.Field("selectedConsumableItemOverlay", selectedConsumableItemOverlay);
        io.Object("stackCountLayout", stackCountLayout);
        io.Object("stackCountFont", stackCountFont);
        io.Field("purchaseGlowAnimation", purchaseGlowAnimation);
        io.Object("purchaseGlowLayout", purchaseGlowLayout);
    }

    BrushId normalSlotUnderlay;
    BrushId consumableSlotUnderlay;
    BrushId activeItemSlotUnderlay;
    BrushId normalSlotOverlay;
    BrushId activeItemSlotOverlay;
    BrushId consumableSlotOverlay;
    BrushId emptySlotOverlay;
    BrushId emptyConsumableSlotOverlay;
    BrushId selectedItemOverlay;
    BrushId selectedConsumableItemOverlay;
    WindowLayout stackCountLayout;
    FontRef stackCountFont;
    BrushAnimationId purchaseGlowAnimation;
    WindowLayout purchaseGlowLayout;
};

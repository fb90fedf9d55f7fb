// The look of a row's item slot by its kind (plain, active, consumable): underlays, overlays, the
// overlays of empty slots, and the card texts of empty slots.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"

class ScoreWindowItemPanelDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("itemSlotUnderlay", itemSlotUnderlay);
        io.Field("activeItemSlotUnderlay", activeItemSlotUnderlay);
        io.Field("consumableSlotUnderlay", consumableSlotUnderlay);
        io.Field("itemSlotOverlay", itemSlotOverlay);
        io.Field("activeItemSlotOverlay", activeItemSlotOverlay);
        io.Field("consumableSlotOverlay", consumableSlotOverlay);
        io.Field("emptySlotOverlay", emptySlotOverlay);
        io.Field("emptyConsumableSlotOverlay", emptyConsumableSlotOverlay);
        io.Field("emptySlotInfoCardDesc", emptySlotInfoCardDesc);
        io.Field("emptyConsumableSlotInfoCardDesc", emptyConsumableSlotInfoCardDesc);
    }

    BrushId itemSlotUnderlay;
    BrushId activeItemSlotUnderlay;
    BrushId consumableSlotUnderlay;
    BrushId itemSlotOverlay;
    BrushId activeItemSlotOverlay;
    BrushId consumableSlotOverlay;
    BrushId emptySlotOverlay;
    BrushId emptyConsumableSlotOverlay;
    StringId emptySlotInfoCardDesc;
    StringId emptyConsumableSlotInfoCardDesc;
};

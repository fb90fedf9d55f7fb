/*
 * Reads and writes the item buttons' shared definition through one Visit, so a member added there
 * is covered in both directions. UseItemButton::OnRender chooses among the brushes and panels, and
 * its FillGameInfoCard between the two cards.
 */
#include "Game/Window/Hud/UseItemButtonCommonDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseItemButtonCommonDef)

template <typename Io>
void UseItemButtonCommonDef::Visit(Io& io)
{
    io.Object("normalSlotBrushes", normalSlotBrushes);
    io.Object("enabledActiveSlotBrushes", enabledActiveSlotBrushes);
    io.Object("disabledActiveSlotBrushes", disabledActiveSlotBrushes);
    io.Object("enabledConsumableSlotBrushes", enabledConsumableSlotBrushes);
    io.Object("disabledConsumableSlotBrushes", disabledConsumableSlotBrushes);
    // Also used while the slot's item is being dragged, because the item then counts as absent.
    io.Object("emptySlotBrushes", emptySlotBrushes);
    io.Object("emptyConsumableSlotBrushes", emptyConsumableSlotBrushes);
    io.Field("cooldownFinishedOverlay", cooldownFinishedOverlay);
    io.Int("cooldownFinishedOverlayMaxLoopCount", cooldownFinishedOverlayMaxLoopCount);
    io.Object("stackCountLayout", stackCountLayout);
    io.Object("stackCountFont", stackCountFont);
    io.Object("abilityChargeCountLayout", abilityChargeCountLayout);
    io.Object("abilityChargeCountFont", abilityChargeCountFont);
    io.Object("enabledHotkeyPanel", enabledHotkeyPanel);
    // Used as well for an empty slot and for an item without an active ability.
    io.Object("disabledHotkeyPanel", disabledHotkeyPanel);
    io.Object("infoCardEmptySlotWhenConsumable", infoCardEmptySlotWhenConsumable);
    io.Object("infoCardEmptySlotWhenNotConsumable", infoCardEmptySlotWhenNotConsumable);
}

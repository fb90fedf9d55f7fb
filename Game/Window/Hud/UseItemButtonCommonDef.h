// What the item bar's eight buttons share: the slot brushes of each kind of slot and item (normal
// or consumable, empty, without an active ability, usable now or not), the flash of an ended
// cooldown and its loops, where the stack and charge counts are written, the key panels of a
// usable and of an unusable item, and the cards of an empty consumable and normal slot.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/HotkeyPanelDef.h"
#include "Game/Window/Hud/ItemSlotBrushes.h"
#include "Game/Window/InfoCard/SimpleCardDef.h"

#include <cstdint>

class UseItemButtonCommonDef : public Archivable
{
public:
    // The keys in the order of the members.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    ItemSlotBrushes normalSlotBrushes;
    ItemSlotBrushes enabledActiveSlotBrushes;
    ItemSlotBrushes disabledActiveSlotBrushes;
    ItemSlotBrushes enabledConsumableSlotBrushes;
    ItemSlotBrushes disabledConsumableSlotBrushes;
    ItemSlotBrushes emptySlotBrushes;
    ItemSlotBrushes emptyConsumableSlotBrushes;
    BrushAnimationId cooldownFinishedOverlay;
    int32_t cooldownFinishedOverlayMaxLoopCount = 0;
    WindowLayout stackCountLayout;
    FontRef stackCountFont;
    WindowLayout abilityChargeCountLayout;
    FontRef abilityChargeCountFont;
    HotkeyPanelDef enabledHotkeyPanel;
    HotkeyPanelDef disabledHotkeyPanel;
    SimpleCardDef infoCardEmptySlotWhenConsumable;
    SimpleCardDef infoCardEmptySlotWhenNotConsumable;

private:
    template <typename Io>
    void Visit(Io& io);
};

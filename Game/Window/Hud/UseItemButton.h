// One of the item bar's eight slots: it shows the item the active player's inventory slot map
// puts on its button, in the slot brushes of its kind (normal or consumable) and of the item's
// state (empty, without an active ability, usable now or not), with the item's cooldown and the
// flash as it ends, its ability's charges, its stack from 2 and the slot's key. A click uses the
// item's ability; holding it past the drag delay drags the item through the cursor action, and the
// drop goes to the bar. Its card is the item's, or the empty slot's of its kind, with the key.
#pragma once

#include "Game/Window/Hud/DraggableHudButton.h"

#include <cstdint>

class Entity;
class ItemBar;
class WorldClient;

class UseItemButton : public DraggableHudButton
{
public:
    static constexpr const char* kWindowName = "UseItemButton";

    UseItemButton();

    // Once (reported "itemBar == NULL" otherwise): the owning bar and the slot.
    void Bind(ItemBar& bar, int32_t index);

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    void OnPressed(ButtonPressType pressType) override;
    // With an active player and not while a recording plays back.
    bool CanStartDragging() const override;
    // The cursor action drags the slot's item: grabbed where the press was, at the button's size.
    void StartDragging() override;
    // The item dropped where the left button was released; the cursor action back to default.
    bool OnDragReleased(const Point& point) override;

    // The active player's item on the slot, none while it is dragged or without a player.
    Entity* ShownItem() const;
    // Whether the slot is one of the consumable slots of the active player's slot map.
    bool IsConsumableSlot() const;
    int32_t SlotIndex() const { return slotIndex; }
    float CooldownFinishedTime() const { return cooldownFinishedTime; }
    // The "UseItemButton" batches the button has painted, for the program's figures.
    int32_t PaintedBatchCount() const { return paintedBatchCount; }

private:
    WorldClient* Client() const;
    Entity* ActivePlayer() const;

    ItemBar* itemBar = nullptr;
    int32_t slotIndex = -1;
    bool wasCoolingDown = false;
    // Real-time seconds; -1 before the first cooldown ends.
    float cooldownFinishedTime = -1.0f;
    int32_t paintedBatchCount = 0;
};

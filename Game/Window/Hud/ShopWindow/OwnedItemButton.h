// One of the shop's eight inventory buttons ("OwnedItemButton"): the item the active player's
// inventory slot map puts on its button, over the underlay of its slot's kind (consumable, normal,
// normal with an active item), with the overlay of the selected, the consumable, the active or the
// normal slot and the stack count from 2; an empty or dragged slot shows its empty overlay. A left
// click selects the item with its slot (for the sell button), a right click buys another one.
// Held past the HUD's drag delay (never while a recording plays back) the item is dragged through
// the cursor action; the drop goes to the panel. The glow of an item's arrival is drawn by the
// panel, from the start time kept here.
#pragma once

#include "Game/Window/Hud/DraggableHudButton.h"

#include <cstdint>

class Entity;
class OwnedItemsPanel;
class ScreenButtonDef;

class OwnedItemButton : public DraggableHudButton
{
public:
    static constexpr const char* kWindowName = "OwnedItemButton";

    // def: the panel's record of this button, outliving it.
    explicit OwnedItemButton(ScreenButtonDef& def);

    // Once, before use: the owning panel and the button's index (0 to 7).
    void Bind(OwnedItemsPanel& panel, int32_t index);

    // The active player's item on the button; null for none or without a player.
    Entity* GetItem() const;
    bool IsConsumableSlot() const;
    int32_t Index() const { return index; }

    // Real-time seconds; -1 while no glow runs.
    float GlowStartTime() const { return glowStartTime; }
    void StartGlow(float now) { glowStartTime = now; }
    void StopGlow() { glowStartTime = -1.0f; }

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    void OnPressed(ButtonPressType pressType) override;
    // With an active player and not while a recording plays back.
    bool CanStartDragging() const override;
    void StartDragging() override;
    bool OnDragReleased(const Point& point) override;

private:
    Entity* ActivePlayer() const;

    OwnedItemsPanel* panel = nullptr;
    int32_t index = 0;
    float glowStartTime = -1.0f;
};

// The shop's inventory ("OwnedItemsPanel"): one OwnedItemButton per inventory button of the active
// player, the selected slot that the shop's selection writes, and the one-loop glow over the button
// whose slot just received an item. A dragged item dropped on another of its buttons is moved there
// by a ChangeItemSlotButton command; dropped on its own button or elsewhere nothing is sent. When
// the inventory changes and the selected slot's item has gone, the shop's selection is cleared.
#pragma once

#include "Core/Math/Point.h"
#include "Game/Core/GameSlot.h"
#include "Game/Window/Hud/ShopWindow/OwnedItemButton.h"
#include "Game/Window/Hud/ShopWindow/OwnedItemsPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class ShopItemViewHost;

class OwnedItemsPanel : public ScreenPanel, public GameSlot
{
public:
    static constexpr const char* kWindowName = "OwnedItemsPanel";
    static constexpr int32_t kButtonCount = OwnedItemsPanelDef::kButtonCount;

    explicit OwnedItemsPanel(ShopItemViewHost& shop);
    ~OwnedItemsPanel() override;
    OwnedItemsPanel(const OwnedItemsPanel&) = delete;
    OwnedItemsPanel& operator=(const OwnedItemsPanel&) = delete;

    // Watches the active player's item changes.
    void ConnectSlots();
    void OnSignal(const GameSignal& signal) override;
    void OnRenderAfterChildren(const WindowRenderContext& context) override;

    // The command that moves the source button's item to the button under position, if another.
    void DropOwnedItem(const Point& position, int32_t sourceButton);

    int32_t SelectedSlot() const { return selectedSlot; }
    void SetSelectedSlot(int32_t slot) { selectedSlot = slot; }
    ShopItemViewHost& Shop() const { return shop; }
    OwnedItemsPanelDef& GetPanelDef() { return def; }
    OwnedItemButton& GetButton(int32_t i) { return buttons[i]; }
    // The buttons drawn with their underlays, for the program's figures.
    int64_t DrawnSlotCount() const { return drawnSlotCount; }
    void CountDrawnSlot() { ++drawnSlotCount; }

private:
    ShopItemViewHost& shop;
    OwnedItemsPanelDef def;
    OwnedItemButton buttons[kButtonCount] = {OwnedItemButton(def.buttons[0]), OwnedItemButton(def.buttons[1]),
                                             OwnedItemButton(def.buttons[2]), OwnedItemButton(def.buttons[3]),
                                             OwnedItemButton(def.buttons[4]), OwnedItemButton(def.buttons[5]),
                                             OwnedItemButton(def.buttons[6]), OwnedItemButton(def.buttons[7])};
    int32_t selectedSlot = -1;
    int64_t drawnSlotCount = 0;
};

// The shop's sell button ("ShopSellItemButton"): sells the active player's item at the owned-item
// button slot selected in the shop (-1 for none: a catalogue selection), enabled while that item
// may be sold. A press plays the button's own sale sound, never the style's press sound, and sends
// the sale; the world may still refuse it. Its card is the owned item's.
#pragma once

#include "Game/Window/Hud/ShopWindow/ShopSellItemButtonDef.h"
#include "Game/Window/Screen/ScreenButton.h"

#include <cstdint>

class Entity;
class ShopItemViewHost;

class ShopSellItemButton : public ScreenButton
{
public:
    static constexpr const char* kWindowName = "ShopSellItemButton";

    // shop outlives the button.
    explicit ShopSellItemButton(ShopItemViewHost& shop);

    bool IsEnabled() const override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    void OnPressed(ButtonPressType pressType) override;
    // The gold the sale of the slot's item would give back now; 0 without a player, slot or item.
    virtual float SellValue() const;

    void SetSelectedSlot(int32_t slot) { selectedSlot = slot; }
    int32_t SelectedSlot() const { return selectedSlot; }

    ShopSellItemButtonDef& GetSellDef() { return sellDef; }

private:
    // The item at the selected slot of the active player's inventory; null for none.
    Entity* SelectedItem() const;

    ShopItemViewHost& shop;
    int32_t selectedSlot = -1;
    ShopSellItemButtonDef sellDef;
};

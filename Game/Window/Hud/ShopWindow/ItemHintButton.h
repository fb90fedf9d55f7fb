// One of the item hints window's six buttons ("ItemHintButton"): the item at its place in the
// active hero's item guide shown. Drawn in its interaction state when the active player could buy
// it now with the gold price left aside, disabled otherwise, with the owned overlay in its corner
// once the player holds one. A left click selects it, a right click or a left double click buys
// it. Without an item it draws and does nothing.
#pragma once

#include "Core/Window/Button.h"

#include <cstdint>

class Entity;
class ItemHintsWindow;
class ShopItemButtonDef;

class ItemHintButton : public Button
{
public:
    static constexpr const char* kWindowName = "ItemHintButton";

    ItemHintButton();

    // Once, before use: the owning window, the button's index (0 to 5) and its definition.
    void Bind(ItemHintsWindow& owner, int32_t index, ShopItemButtonDef& def);

    Entity* GetItem() const;

    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;
    bool OnMouseDoubleClicked(const MouseButtonEvent& event) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    void OnPressed(ButtonPressType pressType) override;

private:
    ItemHintsWindow* owner = nullptr;
    int32_t index = 0;
    ShopItemButtonDef* def = nullptr;
};

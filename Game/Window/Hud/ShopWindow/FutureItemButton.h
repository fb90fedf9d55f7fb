// One of the future items window's seven buttons ("FutureItemButton"): the item the shop's
// selected item builds into at its place on the window's page. A left click selects it (as the
// recipe tree's new root), a right click or a left double click buys it, and in the front end a
// left press makes it the shop's drag candidate. Without an item it draws and does nothing.
#pragma once

#include "Core/Window/Button.h"

#include <cstdint>

class Entity;
class FutureItemsWindow;
class ShopItemButtonDef;

class FutureItemButton : public Button
{
public:
    static constexpr const char* kWindowName = "FutureItemButton";

    FutureItemButton();

    // Once, before use: the owning window, the button's index (0 to 6) and its definition.
    void Bind(FutureItemsWindow& owner, int32_t index, ShopItemButtonDef& def);

    // The proxy of the selected item's future item at page × 7 + the index; null for none.
    Entity* GetItem() const;

    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    bool OnMouseDoubleClicked(const MouseButtonEvent& event) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    void OnPressed(ButtonPressType pressType) override;

private:
    FutureItemsWindow* owner = nullptr;
    int32_t index = 0;
    ShopItemButtonDef* def = nullptr;
};

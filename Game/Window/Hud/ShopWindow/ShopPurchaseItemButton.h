// The shop's purchase button ("ShopPurchaseItemButton"): enabled while the active player may buy
// the shop's selected item at its cost, a press buying it through the shop. It paints as the styled
// button does, then its caption, the gold icon and the price: the player's cost after the
// components it owns, "noCostPriceText" while costs are waived or the item is free, and
// "noItemSelectedPriceText" without a selection. While costs are waived its card says so.
#pragma once

#include "Game/Window/Hud/ShopWindow/ShopPurchaseItemButtonDef.h"
#include "Game/Window/Screen/ScreenButton.h"

#include <cstdint>

class ShopItemViewHost;

class ShopPurchaseItemButton : public ScreenButton
{
public:
    static constexpr const char* kWindowName = "ShopPurchaseItemButton";

    // shop outlives the button.
    explicit ShopPurchaseItemButton(ShopItemViewHost& shop);

    bool IsEnabled() const override;
    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    void OnPressed(ButtonPressType pressType) override;

    // buffer: capacity characters; the price text the button paints now.
    void GetPriceText(char* buffer, int32_t capacity) const;

    ShopPurchaseItemButtonDef& GetPurchaseDef() { return purchaseDef; }

private:
    ShopItemViewHost& shop;
    ShopPurchaseItemButtonDef purchaseDef;
};

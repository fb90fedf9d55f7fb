// One of the shop's twenty trait filter buttons ("ShopItemTraitButton"): a styled button with the
// plain button definition that filters the catalogue by its trait. It is active while the shop's
// trait filter is its trait; the Debug trait's button shows and is enabled only while the client
// world's debug state includes debug shop items, every other one always. Its press is the shop's.
#pragma once

#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Screen/ScreenButton.h"

#include <cstdint>

class ShopWindow;

class ShopItemTraitButton : public ScreenButton
{
public:
    static constexpr const char* kWindowName = "ShopItemTraitButton";

    ShopItemTraitButton();
    ~ShopItemTraitButton() override;
    ShopItemTraitButton(const ShopItemTraitButton&) = delete;
    ShopItemTraitButton& operator=(const ShopItemTraitButton&) = delete;

    // trait: the ItemTrait it filters by; shop outlives the button.
    void SetTrait(int32_t trait, const ShopWindow& shop);
    int32_t Trait() const { return trait; }

    bool IsShown() const;
    bool IsTraitSelected() const;

private:
    int32_t trait = -1;
    const ShopWindow* shopWindow = nullptr;
    WindowFlagMethod<&ShopItemTraitButton::IsShown> shown{*this};
    WindowFlagMethod<&ShopItemTraitButton::IsTraitSelected> selected{*this};
};

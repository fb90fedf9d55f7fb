/*
 * Answers the base button's visible, enabled and active questions through flag members that call
 * back into this class, so the shop's current state decides each answer.
 */
#include "Game/Window/Hud/ShopWindow/ShopItemTraitButton.h"

#include "Game/Entity/Item/ItemEnums.h"
#include "Game/Window/Hud/ShopWindow/ShopWindow.h"

ShopItemTraitButton::ShopItemTraitButton()
    : ScreenButton(kWindowName)
{
    SetVisibleCallback(&shown);
    SetEnabledCallback(&shown);
    SetActiveCallback(&selected);
}

ShopItemTraitButton::~ShopItemTraitButton()
{
    // The flags are members and are destroyed before the base class, so they are unhooked while
    // they still exist.
    SetActiveCallback(nullptr);
    SetEnabledCallback(nullptr);
    SetVisibleCallback(nullptr);
}

void ShopItemTraitButton::SetTrait(int32_t trait_, const ShopWindow& shop)
{
    trait = trait_;
    shopWindow = &shop;
}

bool ShopItemTraitButton::IsShown() const
{
    if (trait != static_cast<int32_t>(ItemTrait::Debug))
        return true;
    return shopWindow != nullptr && shopWindow->AreDebugItemsShown();
}

bool ShopItemTraitButton::IsTraitSelected() const
{
    // Without the -1 test, a button with no trait set would match a selected trait of -1.
    return shopWindow != nullptr && trait != -1 && shopWindow->SelectedTrait() == trait;
}

// A button's pressed callback that is one method of its owner: the owner keeps one of these per
// button (or per group of buttons that do the same thing) beside the button, so a press goes
// straight to the method that handles it and no owner asks which button called.
//
//     void OpenShop(ButtonPressType pressType);
//     ButtonPressedMethod<&HeroBar::OpenShop> openShopPressed{*this};
//     ...
//     shopButton.SetPressedCallback(&openShopPressed);
//
// The method takes the press type, or the button and the press type when the buttons of one
// method are told apart by the button itself (an index of a fixed array of buttons). It holds a
// reference to its owner only: nothing is allocated, and it lives and dies with the owner.
#pragma once

#include "Core/Type/MethodOwner.h"
#include "Core/Window/ButtonPressType.h"
#include "Core/Window/ButtonPressedCallback.h"

#include <type_traits>

template <auto Method>
class ButtonPressedMethod final : public ButtonPressedCallback
{
public:
    using Owner = MethodOwner<Method>;

    explicit ButtonPressedMethod(Owner& owner_)
        : owner(owner_)
    {
    }
    ButtonPressedMethod(const ButtonPressedMethod&) = delete;
    ButtonPressedMethod& operator=(const ButtonPressedMethod&) = delete;

    void OnButtonPressed(Button& button, ButtonPressType pressType) override
    {
        if constexpr (std::is_invocable_v<decltype(Method), Owner&, Button&, ButtonPressType>)
            (owner.*Method)(button, pressType);
        else
            (owner.*Method)(pressType);
    }

private:
    Owner& owner;
};

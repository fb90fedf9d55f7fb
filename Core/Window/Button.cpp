#include "Core/Window/Button.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Utility/Output.h"
#include "Core/Window/ButtonPressedCallback.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowKeyEvent.h"

namespace
{
bool IsPressTypeValid(int32_t pressType)
{
    return pressType >= 0 && pressType < Button::kPressTypeCount;
}

bool IsMouseButtonValid(MouseButton button)
{
    const int32_t i = static_cast<int32_t>(button);
    return i >= 0 && i < kMouseButtonCount;
}
} // namespace

Button::Button(const char* name_)
    : Window(name_)
{
}

Button::~Button() = default;

bool Button::IsFocusableEver() const
{
    return true;
}

void Button::SetPressedCallback(ButtonPressedCallback* callback)
{
    ASSERT(pressedCallback == NULL);
    ASSERT_AS(callback != NULL, "_pressedCallback != NULL");
    pressedCallback = callback;
}

void Button::EnablePressType(int32_t pressType)
{
    if (!ASSERT_AS(IsPressTypeValid(pressType), "IsIndexValid(i)"))
        return;
    ASSERT_AS(enabledPressTypes[pressType] == false, "enabledPressTypes.At(pressType) == false");
    enabledPressTypes[pressType] = true;
}

void Button::DisablePressType(int32_t pressType)
{
    if (!ASSERT_AS(IsPressTypeValid(pressType), "IsIndexValid(i)"))
        return;
    enabledPressTypes[pressType] = false;
}

bool Button::IsPressTypeEnabled(int32_t pressType) const
{
    return IsPressTypeValid(pressType) && enabledPressTypes[pressType];
}

void Button::OnPressed(int32_t)
{
}

void Button::Press(int32_t pressType)
{
    if (!IsPressTypeEnabled(pressType))
        return;
    OnPressed(pressType);
    if (pressedCallback != nullptr)
        pressedCallback->OnButtonPressed(*this, pressType);
}

void Button::PressButton(int32_t pressType)
{
    if (!IsEnabled())
        OUTPUT_PRINT("PressButton not valid if !IsEnabled : %s", Name());
    if (!ASSERT_AS(IsPressTypeValid(pressType), "IsIndexValid(i)"))
        return;
    Press(pressType);
}

bool Button::OnKeyPressed(const WindowKeyEvent& event)
{
    if (event.keyEvent.key != KeyboardKey::Enter || event.modifiers != InputModifiers::None || !HasFocus())
        return false;
    if (!IsEnabled())
        OUTPUT_PRINT("PressButton not valid if !IsEnabled : %s", Name());
    Press(kPressTypeEnter);
    return true;
}

bool Button::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    if (ASSERT_AS(IsMouseButtonValid(event.button), "IsIndexValid(i)"))
        pressedHere[static_cast<int32_t>(event.button)] = true;
    return true;
}

bool Button::TakePressedHere(MouseButton button)
{
    if (!ASSERT_AS(IsMouseButtonValid(button), "IsIndexValid(i)"))
        return false;
    const bool wasPressed = pressedHere[static_cast<int32_t>(button)];
    pressedHere[static_cast<int32_t>(button)] = false;
    return wasPressed;
}

int32_t Button::PressTypeOf(MouseButton button)
{
    switch (button)
    {
    case MouseButton::Left:
        return kPressTypeLeft;
    case MouseButton::Right:
        return kPressTypeRight;
    case MouseButton::Middle:
        return kPressTypeMiddle;
    default:
        return -1;
    }
}

bool Button::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    const int32_t pressType = PressTypeOf(event.button);
    if (TakePressedHere(event.button) && pressType >= 0)
        PressButton(pressType);
    return true;
}

bool Button::OnMouseButtonReleasedWhileDisabled(const MouseButtonEvent&)
{
    return true;
}

bool Button::OnMouseButtonReleasedAnywhere(const MouseButtonEvent& event)
{
    const int32_t pressType = PressTypeOf(event.button);
    if (!TakePressedHere(event.button) || !pressesOnReleaseAnywhere || pressType < 0 || !IsEnabled())
        return false;
    PressButton(pressType);
    return true;
}

/*
 * Turns key and mouse events into presses that end in Press, which drops disabled press types and
 * then tells OnPressed and the callback. Enter goes there directly from OnKeyPressed. A mouse
 * press takes two events: going down sets the button's flag in pressedHere, and a release handler
 * takes the flag and calls PressButton. Since taking a flag also clears it, one mouse press gives
 * at most one button press.
 */
#include "Core/Window/Button.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Utility/Output.h"
#include "Core/Window/ButtonPressedCallback.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowKeyEvent.h"

namespace
{
// Guards the indexing of enabledPressTypes. It also turns away Invalid, which PressTypeOf returns
// for mouse buttons without a press type of their own.
bool IsPressTypeValid(ButtonPressType pressType)
{
    const int32_t i = static_cast<int32_t>(pressType);
    return i >= 0 && i < kButtonPressTypeCount;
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

// All types start enabled, so this undoes an earlier DisablePressType; enabling a type that is
// already on is reported. Disabling twice is accepted silently.
void Button::EnablePressType(ButtonPressType pressType)
{
    if (!ASSERT_AS(IsPressTypeValid(pressType), "IsIndexValid(i)"))
        return;
    ASSERT_AS(enabledPressTypes[static_cast<int32_t>(pressType)] == false, "enabledPressTypes.At(pressType) == false");
    enabledPressTypes[static_cast<int32_t>(pressType)] = true;
}

void Button::DisablePressType(ButtonPressType pressType)
{
    if (!ASSERT_AS(IsPressTypeValid(pressType), "IsIndexValid(i)"))
        return;
    enabledPressTypes[static_cast<int32_t>(pressType)] = false;
}

bool Button::IsPressTypeEnabled(ButtonPressType pressType) const
{
    // The range test must come first, as it keeps an invalid type from indexing outside the array.
    return IsPressTypeValid(pressType) && enabledPressTypes[static_cast<int32_t>(pressType)];
}

void Button::OnPressed(ButtonPressType)
{
}

void Button::Press(ButtonPressType pressType)
{
    if (!IsPressTypeEnabled(pressType))
        return;
    // The derived class hears of the press before the callback does. The callback pointer is read
    // afterwards, so a change made to it in OnPressed already counts for this press.
    OnPressed(pressType);
    if (pressedCallback != nullptr)
        pressedCallback->OnButtonPressed(*this, pressType);
}

void Button::PressButton(ButtonPressType pressType)
{
    if (!IsEnabled())
        OUTPUT_PRINT("PressButton not valid if !IsEnabled : %s", Name());
    if (!ASSERT_AS(IsPressTypeValid(pressType), "IsIndexValid(i)"))
        return;
    Press(pressType);
}

bool Button::OnKeyPressed(const WindowKeyEvent& event)
{
    // Enter with a modifier held, or without the focus on this button, is left unhandled.
    if (event.keyEvent.key != KeyboardKey::Enter || event.modifiers != InputModifiers::None || !HasFocus())
        return false;
    if (!IsEnabled())
        OUTPUT_PRINT("PressButton not valid if !IsEnabled : %s", Name());
    Press(ButtonPressType::Enter);
    // The key counts as handled even when the Enter press type is disabled and Press did nothing.
    return true;
}

bool Button::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    if (ASSERT_AS(IsMouseButtonValid(event.button), "IsIndexValid(i)"))
        pressedHere[static_cast<int32_t>(event.button)] = true;
    return true;
}

// Reads and clears in one step. After Left went down here, the first call for Left returns true
// and a second returns false until Left goes down again.
bool Button::TakePressedHere(MouseButton button)
{
    if (!ASSERT_AS(IsMouseButtonValid(button), "IsIndexValid(i)"))
        return false;
    const bool wasPressed = pressedHere[static_cast<int32_t>(button)];
    pressedHere[static_cast<int32_t>(button)] = false;
    return wasPressed;
}

// Unlike TakePressedHere, this leaves the flag set and answers false for an invalid button without
// reporting it.
bool Button::IsPressedHere(MouseButton button) const
{
    return IsMouseButtonValid(button) && pressedHere[static_cast<int32_t>(button)];
}

void Button::ForgetPressedHere(MouseButton button)
{
    if (IsMouseButtonValid(button))
        pressedHere[static_cast<int32_t>(button)] = false;
}

ButtonPressType Button::PressTypeOf(MouseButton button)
{
    switch (button)
    {
    case MouseButton::Left:
        return ButtonPressType::Left;
    case MouseButton::Right:
        return ButtonPressType::Right;
    case MouseButton::Middle:
        return ButtonPressType::Middle;
    // Other mouse buttons still set and clear their flags, but their release presses nothing.
    default:
        return ButtonPressType::Invalid;
    }
}

bool Button::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    const ButtonPressType pressType = PressTypeOf(event.button);
    // TakePressedHere stands first so that the flag is cleared even when the press type is
    // Invalid. It is also cleared before the press is handed out, so handlers already see the
    // button as released.
    if (TakePressedHere(event.button) && pressType != ButtonPressType::Invalid)
        PressButton(pressType);
    return true;
}

// Leaves pressedHere untouched, so a flag set before the button was disabled stays until another
// release handler takes it.
bool Button::OnMouseButtonReleasedWhileDisabled(const MouseButtonEvent&)
{
    return true;
}

bool Button::OnMouseButtonReleasedAnywhere(const MouseButtonEvent& event)
{
    const ButtonPressType pressType = PressTypeOf(event.button);
    // The flag is taken before the other tests, so a press that ended elsewhere is forgotten even
    // if it may not press the button. Otherwise a later release over the button could count as the
    // end of that old press.
    if (!TakePressedHere(event.button) || !pressesOnReleaseAnywhere || pressType == ButtonPressType::Invalid ||
        !IsEnabled())
        return false;
    PressButton(pressType);
    return true;
}

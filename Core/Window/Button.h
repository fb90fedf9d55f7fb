// The core push button: a focusable window that turns Enter (while it has the focus) or a mouse
// button pressed and released on it into one press, given to OnPressed and to the pressed callback
// with the press type. It draws nothing itself.
#pragma once

#include "Core/Input/MouseButton.h"
#include "Core/Window/ButtonPressType.h"
#include "Core/Window/Window.h"

#include <cstdint>

class ButtonPressedCallback;

class Button : public Window
{
public:
    explicit Button(const char* name);
    ~Button() override;

    bool IsFocusableEver() const override;
    bool OnKeyPressed(const WindowKeyEvent& event) override;
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;
    // A disabled button swallows releases over it.
    bool OnMouseButtonReleasedWhileDisabled(const MouseButtonEvent& event) override;
    // Clears what a press that ended elsewhere left; presses with pressesOnReleaseAnywhere.
    bool OnMouseButtonReleasedAnywhere(const MouseButtonEvent& event) override;
    virtual void OnPressed(ButtonPressType pressType);

    // Not owned; null removes it.
    void SetPressedCallback(ButtonPressedCallback* callback);
    void EnablePressType(ButtonPressType pressType);
    void DisablePressType(ButtonPressType pressType);
    bool IsPressTypeEnabled(ButtonPressType pressType) const;
    // Warns when the button is not enabled, and presses all the same.
    void PressButton(ButtonPressType pressType);

protected:
    // Whether a press of the mouse button began on the button and has not been released since.
    bool IsPressedHere(MouseButton button) const;
    // Forgets that press, so that its release presses nothing (a drag that took it over).
    void ForgetPressedHere(MouseButton button);

    // When set, a mouse button that went down on the button presses it wherever it is released.
    bool pressesOnReleaseAnywhere = false;

private:
    // The flag of the event's button, read and cleared; false for a button outside the five.
    bool TakePressedHere(MouseButton button);
    // The press type of Left, Right and Middle; Invalid for the others.
    static ButtonPressType PressTypeOf(MouseButton button);
    void Press(ButtonPressType pressType);

    ButtonPressedCallback* pressedCallback = nullptr;
    bool enabledPressTypes[kButtonPressTypeCount] = {true, true, true, true, true};
    bool pressedHere[kMouseButtonCount] = {};
};

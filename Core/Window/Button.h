// The core push button: a focusable window that turns Enter (while it has the focus) or a mouse
// button pressed and released on it into one press, given to OnPressed and to the pressed callback
// with the press type. It draws nothing itself.
#pragma once

#include "Core/Input/MouseButton.h"
#include "Core/Window/Window.h"

#include <cstdint>

class ButtonPressedCallback;

class Button : public Window
{
public:
    // The press types, indices of the enabled press types.
    static constexpr int32_t kPressTypeEnter = 0;
    static constexpr int32_t kPressTypeLeft = 1;
    static constexpr int32_t kPressTypeRight = 2;
    static constexpr int32_t kPressTypeMiddle = 3;
    // Never produced here; for derived buttons.
    static constexpr int32_t kPressTypeOther = 4;
    static constexpr int32_t kPressTypeCount = 5;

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
    virtual void OnPressed(int32_t pressType);

    // Not owned; null removes it.
    void SetPressedCallback(ButtonPressedCallback* callback);
    void EnablePressType(int32_t pressType);
    void DisablePressType(int32_t pressType);
    bool IsPressTypeEnabled(int32_t pressType) const;
    // Warns when the button is not enabled, and presses all the same.
    void PressButton(int32_t pressType);

protected:
    // When set, a mouse button that went down on the button presses it wherever it is released.
    bool pressesOnReleaseAnywhere = false;

private:
    // The flag of the event's button, read and cleared; false for a button outside the five.
    bool TakePressedHere(MouseButton button);
    // The press type of Left, Right and Middle; -1 for the others.
    static int32_t PressTypeOf(MouseButton button);
    void Press(int32_t pressType);

    ButtonPressedCallback* pressedCallback = nullptr;
    bool enabledPressTypes[kPressTypeCount] = {true, true, true, true, true};
    bool pressedHere[kMouseButtonCount] = {};
};

// Receives the raw events of the input system before game inputs see them (the
// game object, which hands them to the window tree). A press answered true was
// consumed: it then reaches no game input.
#pragma once

#include "Core/Input/MouseButton.h"

#include <cstdint>

struct CharacterEvent;
struct KeyEvent;

class InputListener
{
public:
    virtual void OnCharacterTyped(const CharacterEvent& characterEvent) = 0;
    virtual bool OnKeyPressed(const KeyEvent& keyEvent) = 0;
    virtual bool OnMouseButtonPressed(MouseButton button) = 0;
    virtual bool OnMouseButtonReleased(MouseButton button) = 0;
    // The cursor position in client pixels.
    virtual void OnMouseMoved(int32_t x, int32_t y) = 0;
    // Relative motion of the mouse itself, in the device's counts.
    virtual void OnRawMouseMoved(int32_t dx, int32_t dy) = 0;
    // Positive away from the user.
    virtual void OnMouseWheelMoved(float notches) = 0;
    // The program's main window lost the input focus; a listener that keeps no pressed state has
    // nothing to do.
    virtual void OnInputFocusLost() {}

protected:
    ~InputListener() = default;
};

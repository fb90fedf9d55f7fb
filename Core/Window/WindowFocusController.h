// The keyboard-focus ring of one window (its owner): the focusable windows below it in order of
// registration, which of them is focused, Tab and Shift+Tab to move on, Escape to clear. The focused
// index is taken modulo the count when read, so it stays usable after children leave, and a child
// that is hidden or disabled is simply not answered until it is usable again. Main thread only.
#pragma once

#include "Core/Type/DynamicVector.h"

#include <cstdint>

class Window;
struct WindowKeyEvent;

class WindowFocusController
{
public:
    WindowFocusController(Window& owner, bool handlesNavigationKeys);
    // Every child has been unregistered by now.
    virtual ~WindowFocusController();
    WindowFocusController(const WindowFocusController&) = delete;
    WindowFocusController& operator=(const WindowFocusController&) = delete;

    // Appends the child and becomes its parent controller; the window base's registration calls it.
    void AddFocusChild(Window& child);
    // Keeps the order of the others.
    void RemoveFocusChild(Window& child);

    // The child at the focused index, when it is focusable now; none otherwise.
    Window* FocusedChild() const;
    // None (or a child not listed) returns the focus to the first child. The old focused child
    // loses the focus and the new one gains it when they differ.
    void SetFocusedChild(Window* child, bool accept);
    // To the next (or previous) child that is focusable now, wrapping; false when none is.
    bool MoveFocus(bool forward);
    // Tab and Shift+Tab move the focus (trapped when it moved); Escape clears it and is not trapped.
    bool HandleInputEvent(const WindowKeyEvent& event);

    Window& Owner() const { return owner; }
    bool HandlesNavigationKeys() const { return handlesNavigationKeys; }
    const DynamicVector<Window*>& FocusChildren() const { return focusChildren; }
    int32_t FocusedIndex() const { return focusedIndex; }

private:
    Window& owner;
    bool handlesNavigationKeys = false;
    DynamicVector<Window*> focusChildren;
    int32_t focusedIndex = 0;
};

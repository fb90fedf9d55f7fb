// What a debug inspector attaches to a window: two switches it sets, and the last event of each kind
// that the root window's dispatch recorded at the window. The window system only writes the records
// and reads the switches.
#pragma once

#include "Core/Window/WindowEventRecord.h"

class Window;

class WindowDebugHook
{
public:
    virtual ~WindowDebugHook() = default;
    // A child was added or removed; not called while isQuiet.
    virtual void OnChildrenChanged(Window& window) = 0;

    // The width of the outlines drawn while outlineEnabled.
    static constexpr float kOutlineWidth = 3.0f;

    bool outlineEnabled = false;
    bool isQuiet = true;
    WindowEventRecord keyPressed;
    WindowEventRecord characterTyped;
    WindowEventRecord buttonPressed;
    WindowEventRecord buttonReleased;
    WindowEventRecord doubleClicked;
    WindowEventRecord wheelMoved;
};

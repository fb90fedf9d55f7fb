// One event kind's hooks for the root window's focus chain: the focused child and the owner of the
// active focus controller handle it, their ancestors only record it.
#pragma once

class Window;

class WindowFocusChainFunctor
{
public:
    // True traps the event.
    virtual bool Handle(Window& window) = 0;
    virtual void Record(Window& window, bool trappedHere, bool trappedInChildren) = 0;

protected:
    ~WindowFocusChainFunctor() = default;
};

// One event kind's hooks for the root window's dispatch walk. Each kind carries a copy of its event.
#pragma once

class Window;

class WindowDispatchFunctor
{
public:
    // True traps the event at the window before its children see it.
    virtual bool BeforeChildren(Window& window) = 0;
    // True traps it at the window after its children.
    virtual bool AfterChildren(Window& window) = 0;
    // Last, for every window the walk entered: the outcome for the window's debug hook.
    virtual void Done(Window& window, bool trappedHere, bool trappedInChildren) = 0;
    // True keeps the walk out of the children.
    virtual bool SkipChildren(Window& window) = 0;
    // True locks the child array while the walk iterates it.
    virtual bool LocksChildren() const = 0;

protected:
    ~WindowDispatchFunctor() = default;
};

// A window's visibility or enabled state answered by its owner instead of a flag; kept alive by the
// owner, never by the window.
#pragma once

class Window;

class WindowFlagCallback
{
public:
    virtual bool Answer(const Window& window) const = 0;

protected:
    ~WindowFlagCallback() = default;
};

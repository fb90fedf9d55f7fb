// A key press or release for the focus chain: presses go to OnKeyPressed and are recorded under the
// key's name, releases go to OnKeyReleased and are not recorded.
#pragma once

#include "Core/Window/WindowFocusChainFunctor.h"
#include "Core/Window/WindowKeyEvent.h"

class KeyFocusChainFunctor final : public WindowFocusChainFunctor
{
public:
    explicit KeyFocusChainFunctor(const WindowKeyEvent& event_)
        : event(event_)
    {
    }

    bool Handle(Window& window) override;
    void Record(Window& window, bool trappedHere, bool trappedInChildren) override;

private:
    WindowKeyEvent event;
};

// A typed character for the focus chain, recorded as the character itself.
#pragma once

#include "Core/Window/WindowCharacterEvent.h"
#include "Core/Window/WindowFocusChainFunctor.h"

class CharacterFocusChainFunctor final : public WindowFocusChainFunctor
{
public:
    explicit CharacterFocusChainFunctor(const WindowCharacterEvent& event_)
        : event(event_)
    {
    }

    bool Handle(Window& window) override;
    void Record(Window& window, bool trappedHere, bool trappedInChildren) override;

private:
    WindowCharacterEvent event;
};

/*
 * Passes one stored key event to a window of the focus chain and notes presses in its debug hook.
 */
#include "Core/Window/KeyFocusChainFunctor.h"

#include "Core/Time/RealTime.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowDebugHook.h"

bool KeyFocusChainFunctor::Handle(Window& window)
{
    return event.keyEvent.isDown ? window.OnKeyPressed(event) : window.OnKeyReleased(event);
}

void KeyFocusChainFunctor::Record(Window& window, bool trappedHere, bool trappedInChildren)
{
    // The hook is optional, so a window without one returns before it is used.
    if (!event.keyEvent.isDown || window.DebugHook() == nullptr)
        return;
    window.DebugHook()->keyPressed.Set(trappedHere, trappedInChildren, RealTime::GetSeconds(),
                                       ToString(event.keyEvent.key));
}

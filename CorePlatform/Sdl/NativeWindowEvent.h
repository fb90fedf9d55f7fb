// One event of the main window as SDL delivers it, in the type the Core interfaces name for it:
// they name no SDL type, so the render device and the input system take this, which their SDL
// implementations read. It refers to the event for the length of the call that hands it on.
#pragma once

union SDL_Event;

struct NativeWindowEvent
{
    // Implicit, so that SDL's event is handed to a Core interface as it stands.
    NativeWindowEvent(const SDL_Event& event)
        : sdl(event)
    {
    }

    const SDL_Event& sdl;
};

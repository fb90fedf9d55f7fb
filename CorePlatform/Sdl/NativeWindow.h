// The main window as SDL made it, in the type the Core interfaces name for it: they name no SDL
// type, so the render device takes this, which its SDL implementation reads.
#pragma once

struct SDL_Window;

struct NativeWindow
{
    // Implicit, so that SDL's window is handed to a Core interface as it stands.
    NativeWindow(SDL_Window* window)
        : sdl(window)
    {
    }

    SDL_Window* sdl;
};

// SDL's event queue as the main window empties it: every queued window, key, text, mouse and wheel
// event handed to the input system, for tests that push events on the dummy driver and watch what
// the input system's listeners make of them.
#pragma once

#include "CorePlatform/Sdl/SdlInputSystem.h"

#include <gtest/gtest.h>

#include <SDL.h>

inline void PushSdlEvent(SDL_Event event)
{
    ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError();
}

inline void PumpSdlEvents(SdlInputSystem& input)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        if (event.type == SDL_WINDOWEVENT || (event.type >= SDL_KEYDOWN && event.type < SDL_USEREVENT))
            input.HandleWindowMessage(event);
    }
}

// Starts SDL's video subsystem for the life of a test scope and stops it again.
// The driver is the dummy one unless SDL_VIDEODRIVER names another, so no test
// opens a window on the screen unless it is run so on purpose.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

class ScopedSdlVideo
{
public:
    ScopedSdlVideo()
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_DEFAULT);
        isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        EXPECT_TRUE(isStarted) << SDL_GetError();
        SDL_SetModState(KMOD_NONE);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    ~ScopedSdlVideo()
    {
        SDL_SetModState(KMOD_NONE);
        if (isStarted)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    ScopedSdlVideo(const ScopedSdlVideo&) = delete;
    ScopedSdlVideo& operator=(const ScopedSdlVideo&) = delete;

    bool IsStarted() const { return isStarted; }

private:
    bool isStarted = false;
};

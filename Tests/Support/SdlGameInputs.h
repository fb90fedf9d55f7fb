// The game inputs of a match fed by SDL events, as the program feeds them: SDL's video under the
// dummy driver, the SDL input system as g_inputSystem and a set-up GameInputs as g_gameInputs,
// both restored afterwards. Press and Release push key events and take them off SDL's queue into
// the input system, then tell the inputs at the next frame.
#pragma once

#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "Game/Input/GameInputs.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/SdlTestEvents.h"

#include <gtest/gtest.h>

#include <SDL.h>

class WorldClient;

class SdlGameInputs
{
public:
    explicit SdlGameInputs(WorldClient* worldClient)
        : previousInputSystem(g_inputSystem)
        , previousGameInputs(g_gameInputs)
        , inputs(worldClient)
    {
        g_inputSystem = &system;
        g_gameInputs = &inputs;
        inputs.Setup();
    }
    ~SdlGameInputs()
    {
        g_gameInputs = previousGameInputs;
        g_inputSystem = previousInputSystem;
    }
    SdlGameInputs(const SdlGameInputs&) = delete;
    SdlGameInputs& operator=(const SdlGameInputs&) = delete;

    // With mod held for the event and the modifier queries.
    void Press(SDL_Keycode keycode, SDL_Scancode scancode, uint16_t mod = KMOD_NONE)
    {
        Send(SDL_KEYDOWN, keycode, scancode, mod);
    }
    void Release(SDL_Keycode keycode, SDL_Scancode scancode, uint16_t mod = KMOD_NONE)
    {
        Send(SDL_KEYUP, keycode, scancode, mod);
    }
    void Tap(SDL_Keycode keycode, SDL_Scancode scancode, uint16_t mod = KMOD_NONE)
    {
        Press(keycode, scancode, mod);
        Release(keycode, scancode, mod);
    }

    // A mouse button (SDL_BUTTON_LEFT and its kin) going down or up.
    void PressButton(uint8_t button) { SendButton(SDL_MOUSEBUTTONDOWN, button); }
    void ReleaseButton(uint8_t button) { SendButton(SDL_MOUSEBUTTONUP, button); }
    // The same with mod held from then on for the modifier queries.
    void PressButton(uint8_t button, uint16_t mod)
    {
        SDL_SetModState(static_cast<SDL_Keymod>(mod));
        SendButton(SDL_MOUSEBUTTONDOWN, button);
    }
    void ReleaseButton(uint8_t button, uint16_t mod)
    {
        SDL_SetModState(static_cast<SDL_Keymod>(mod));
        SendButton(SDL_MOUSEBUTTONUP, button);
    }

    GameInputs& Inputs() { return inputs; }
    SdlInputSystem& System() { return system; }

private:
    void Send(uint32_t type, SDL_Keycode keycode, SDL_Scancode scancode, uint16_t mod)
    {
        SDL_SetModState(static_cast<SDL_Keymod>(mod));
        Pump(SdlTestKeyEvent(type, keycode, scancode, mod));
    }

    void SendButton(uint32_t type, uint8_t button) { Pump(SdlTestButtonEvent(type, button)); }

    void Pump(SDL_Event event)
    {
        ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError();
        SDL_Event taken;
        while (SDL_PollEvent(&taken) != 0)
        {
            if (taken.type >= SDL_KEYDOWN && taken.type < SDL_USEREVENT)
                system.HandleWindowMessage(taken);
        }
        // The next frame tells the inputs.
        system.FireQueuedCallbacks();
    }

    ScopedSdlVideo video;
    SdlInputSystem system{nullptr};
    InputSystem* previousInputSystem;
    GameInputs* previousGameInputs;
    GameInputs inputs;
};

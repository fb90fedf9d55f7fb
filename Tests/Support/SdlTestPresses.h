// A person's key press and mouse click as the platform delivers them: pushed onto SDL's queue on
// the dummy driver and pumped into the input system at once, so that the window tree gets them
// through the game's listeners before the call returns.
#pragma once

#include "Core/Math/Rect.h"
#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlTestEvents.h"

#include <SDL.h>
#include <cstdint>

// The key pressed and released with the modifiers held, which SDL reports as held meanwhile.
inline void PressSdlKey(SdlInputSystem& input, SDL_Keycode keycode, SDL_Scancode scancode, uint16_t mod = KMOD_NONE)
{
    SDL_SetModState(static_cast<SDL_Keymod>(mod));
    PushSdlEvent(SdlTestKeyEvent(SDL_KEYDOWN, keycode, scancode, mod));
    PushSdlEvent(SdlTestKeyEvent(SDL_KEYUP, keycode, scancode, mod));
    PumpSdlEvents(input);
    SDL_SetModState(KMOD_NONE);
}

// The cursor moved to the middle of the area, then the left button pressed and released there.
inline void ClickSdlAt(SdlInputSystem& input, const Rect& area)
{
    SDL_Event motion = {};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = (area.left + area.right) / 2;
    motion.motion.y = (area.top + area.bottom) / 2;
    PushSdlEvent(motion);
    PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    PumpSdlEvents(input);
}

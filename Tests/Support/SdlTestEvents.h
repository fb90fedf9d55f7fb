// SDL events as the platform delivers them, built for pushing onto SDL's own queue in tests of the
// input system and of what listens to it.
#pragma once

#include <SDL.h>
#include <cstdint>
#include <cstring>

// Each builder zeroes a whole SDL_Event, sets its type and fills the union member that goes with
// that type, so fields not set, such as the window id and timestamp, stay 0. Nothing is queued
// here: the caller gets the event by value and pushes it.
inline SDL_Event SdlTestKeyEvent(uint32_t type, SDL_Keycode keycode, SDL_Scancode scancode, uint16_t mod = KMOD_NONE)
{
    SDL_Event event = {};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = keycode;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    return event;
}

inline SDL_Event SdlTestButtonEvent(uint32_t type, uint8_t button, uint8_t clicks = 1)
{
    SDL_Event event = {};
    event.type = type;
    event.button.button = button;
    // Derived from the type so the two agree; any type but SDL_MOUSEBUTTONDOWN counts as released.
    // The position stays at 0, 0.
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = clicks;
    return event;
}

inline SDL_Event SdlTestWheelEvent(int32_t y, float preciseY, uint32_t direction = SDL_MOUSEWHEEL_NORMAL)
{
    SDL_Event event = {};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = y;
    // Independent of y, so a part of a notch can be given as y 0 with preciseY 0.25.
    event.wheel.preciseY = preciseY;
    event.wheel.direction = direction;
    return event;
}

inline SDL_Event SdlTestTextEvent(const char* utf8)
{
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    // One byte is held back because strncpy adds no terminator to text that fills its limit; the
    // zeroed event supplies it. Longer text is cut by bytes, not characters.
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    return event;
}

inline SDL_Event SdlTestWindowEvent(uint8_t windowEvent)
{
    SDL_Event event = {};
    event.type = SDL_WINDOWEVENT;
    // The SDL_WINDOWEVENT_* kind; data1 and data2 stay 0, so a size or position event carries
    // zeros.
    event.window.event = windowEvent;
    return event;
}

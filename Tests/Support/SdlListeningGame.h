// The game object listening to the SDL input system, installed as g_inputSystem, with what a game
// needs around it (the floating-point lock, counters, game slots and a cursor); the previous input
// system is back afterwards. Events pushed on SDL's queue and pumped into input reach the window
// tree through the game's listeners, as in the program. SDL's video is the test's own.
#pragma once

#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Debug/Counters.h"
#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "Game/Core/Game.h"
#include "Support/FakeCursor.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedGlobal.h"

class SdlListeningGame
{
public:
    SdlListeningGame()
        : previousInput(g_inputSystem)
    {
        g_inputSystem = &input;
        input.AddListener(&game);
    }
    ~SdlListeningGame()
    {
        input.RemoveListener(&game);
        g_inputSystem = previousInput;
    }
    SdlListeningGame(const SdlListeningGame&) = delete;
    SdlListeningGame& operator=(const SdlListeningGame&) = delete;

    DeterminilisticFloatingPointControl lock;
    ScopedGlobal<DeterminilisticFloatingPointControl> lockGlobal{g_determinilisticFloatingPointControl, &lock};
    Counters counters;
    ScopedGlobal<Counters> countersGlobal{g_counters, &counters};
    RecordingGameSlots slots;
    FakeCursor cursor;
    SdlInputSystem input{nullptr};
    InputSystem* previousInput;
    Game game;
};

// The core object: each update turns the time since the last one into whole
// 10 ms steps (through the frame clock, g_frameClock) and hands their number
// to the game; each drawn frame it runs the render systems' per-frame hooks.
// It also holds the process-wide mark that the game is set up, before which
// every frame drawn is the splash screen. Main thread only.
#pragma once

#include "Core/Type/FixedVector.h"

#include <cstdint>

class CoreGame;
class CoreRenderHook;

class Core
{
public:
    static constexpr int32_t kMaxRenderHooks = 4;

    Core() = default;
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // Takes the steps due from the frame clock and runs the game's update with
    // them, also when there are none.
    void OnUpdate();
    // The render hooks, in the order they were added.
    void OnRender();

    // Whole steps handed out since start.
    uint32_t GetStepCount() const { return stepCount; }

    // Not owned; null while there is no game object.
    void SetGame(CoreGame* newGame) { game = newGame; }
    CoreGame* GetGame() const { return game; }

    // Not owned; each hook once.
    void AddRenderHook(CoreRenderHook* hook);
    void RemoveRenderHook(CoreRenderHook* hook);

    bool IsGameSetup() const { return isGameSetup; }
    // The last step of setting up the core and the game; nothing clears the mark again.
    void MarkGameSetup() { isGameSetup = true; }

private:
    uint32_t stepCount = 0;
    CoreGame* game = nullptr;
    FixedVector<CoreRenderHook*, kMaxRenderHooks> renderHooks;
    bool isGameSetup = false;
};

extern Core* g_core;

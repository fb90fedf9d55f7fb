// The registry of the shipped effect definitions as g_effectDefSystem for a test's scope, over the
// effect singletons of its own (ScopedEffectCore): a world client set up for effects while it lives
// makes its effect system from it, and its units' effects load their definitions from the data.
// The registry unloads everything and the previous one returns at the end.
#pragma once

#include "Core/Effect/EffectDefSystem.h"
#include "Support/ScopedEffectCore.h"

class ScopedShippedEffects
{
public:
    ScopedShippedEffects()
        : previous(g_effectDefSystem)
    {
        g_effectDefSystem = &registry;
        registry.Setup();
    }
    ~ScopedShippedEffects()
    {
        registry.UnloadAll();
        g_effectDefSystem = previous;
    }
    ScopedShippedEffects(const ScopedShippedEffects&) = delete;
    ScopedShippedEffects& operator=(const ScopedShippedEffects&) = delete;

    ScopedEffectCore core;
    EffectDefSystem registry;

private:
    EffectDefSystem* previous;
};

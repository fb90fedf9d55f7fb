// The effect singletons of the program for one test scope: the pool registry, the particle state
// node factories, the "Effects" settings and counters installed as g_effectSettings and
// g_effectCounters, and a render stream of the test's own as g_randomStream. Each global is
// restored afterwards.
#pragma once

#include "Core/Effect/EffectCounters.h"
#include "Core/Effect/EffectSettings.h"
#include "Core/Math/RandomStream.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedParticleStateFactories.h"

class ScopedEffectCore
{
public:
    ScopedEffectCore()
        : previousSettings(g_effectSettings)
        , previousCounters(g_effectCounters)
        , previousStream(g_randomStream)
    {
        g_effectSettings = &settings;
        g_effectCounters = &counters;
        g_randomStream = &stream;
        stream.SetSeed(1234);
    }

    ~ScopedEffectCore()
    {
        g_randomStream = previousStream;
        g_effectCounters = previousCounters;
        g_effectSettings = previousSettings;
    }

    ScopedEffectCore(const ScopedEffectCore&) = delete;
    ScopedEffectCore& operator=(const ScopedEffectCore&) = delete;

    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
    EffectSettings settings;
    EffectCounters counters;
    RandomStream stream;

private:
    EffectSettings* previousSettings;
    EffectCounters* previousCounters;
    RandomStream* previousStream;
};

// The debug counters of the group "Effects": live particles, emitters, modifiers and render
// buckets, and the requests refused for lack of pool room, whose counters alert as soon as they
// are above 0. One instance, g_effectCounters, made with the core singletons; the particle systems
// count into it when it exists.
#pragma once

#include "Core/Debug/IntCounter.h"

#include <cstdint>

class EffectCounters
{
public:
    EffectCounters();
    EffectCounters(const EffectCounters&) = delete;
    EffectCounters& operator=(const EffectCounters&) = delete;

    // With g_counters, in the order "# Particles", "# Particle Emitters", "# Particle Modifiers",
    // "# Particle Render Buckets", then the three missed counters.
    void RegisterCounters();
    void UnregisterCounters();

    // Adds delta to the counter of g_effectCounters; nothing without one.
    static void Add(IntCounter EffectCounters::*counter, int32_t delta);

    IntCounter particles;
    IntCounter particleEmitters;
    IntCounter particleModifiers;
    IntCounter missedParticleEffects;
    IntCounter missedParticles;
    IntCounter particleRenderBuckets;
    IntCounter missedParticleRenderBuckets;

private:
    bool isRegistered = false;
};

extern EffectCounters* g_effectCounters;

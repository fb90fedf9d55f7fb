// Creates the node factories of the particle state lists for the life of a
// test scope, as start-up does, and restores the previous ones afterwards.
// Needs the pool registry (PoolRegistryScope) to outlive it.
#pragma once

#include "Core/Effect/Particle/ParticleEffectState.h"
#include "Core/Effect/Particle/ParticleEmitterState.h"

class ScopedParticleStateFactories
{
public:
    ScopedParticleStateFactories()
        : previousEmitterStates(g_particleEmitterStateListNodeFactory)
        , previousParticleStates(g_particleStateListNodeFactory)
        , previousModifierStates(g_particleModifierStateListNodeFactory)
    {
        g_particleEmitterStateListNodeFactory = &emitterStates;
        g_particleStateListNodeFactory = &particleStates;
        g_particleModifierStateListNodeFactory = &modifierStates;
    }

    ~ScopedParticleStateFactories()
    {
        g_particleEmitterStateListNodeFactory = previousEmitterStates;
        g_particleStateListNodeFactory = previousParticleStates;
        g_particleModifierStateListNodeFactory = previousModifierStates;
    }

    ScopedParticleStateFactories(const ScopedParticleStateFactories&) = delete;
    ScopedParticleStateFactories& operator=(const ScopedParticleStateFactories&) = delete;

private:
    ListNodeFactory* previousEmitterStates;
    ListNodeFactory* previousParticleStates;
    ListNodeFactory* previousModifierStates;
    ListNodeFactory emitterStates{"particleEmitterStateListNodeFactory", List<ParticleEmitterState>::kNodeSize, 8};
    ListNodeFactory particleStates{"particleStateListNodeFactory", List<ParticleState>::kNodeSize, 16};
    ListNodeFactory modifierStates{"particleModifierStateListNodeFactory", List<ParticleModifierState>::kNodeSize, 8};
};

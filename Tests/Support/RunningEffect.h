// A particle effect system set up over the test's effect singletons, with a hook to run one
// effect of a definition made in code on fixed steps.
#pragma once

#include "Core/Effect/EffectDef.h"
#include "Core/Effect/Particle/ParticleEffectSystem.h"
#include "Core/Effect/Particle/ParticleEmitter.h"
#include "Support/ScopedEffectCore.h"
#include "Support/TestEffectHook.h"

#include <cstdint>

class RunningEffect
{
public:
    ~RunningEffect() { Teardown(); }

    // The system at the settings' sizes, the definition's records built.
    void Setup()
    {
        def.particleEffectDef.Setup("Effect/Test.effect");
        system.Setup();
        isSetup = true;
    }

    // Every effect removed and the pools emptied; the definition keeps its records.
    void Teardown()
    {
        if (isSetup)
            system.Teardown();
        isSetup = false;
    }

    bool Create(const ParticleEffectState* state = nullptr) { return system.CreateEffect(&def, &hook, state); }

    // Steps of seconds each.
    void Run(int32_t steps, float seconds = 0.01f)
    {
        for (int32_t i = 0; i < steps; ++i)
            system.Update(seconds);
    }

    bool IsRunning() const { return hook.GetEffect() != nullptr; }
    ParticleEffect& Effect() { return static_cast<ParticleEffect&>(*hook.GetEffect()); }
    ParticleEmitter& Emitter(int32_t index = 0)
    {
        auto it = Effect().Emitters().Begin();
        for (int32_t i = 0; i < index; ++i)
            ++it;
        return **it;
    }
    int32_t ParticleCount() { return IsRunning() ? Effect().GetParticleCount() : 0; }

    ScopedEffectCore core;
    EffectDef def{"Test", DataAddress()};
    ParticleEffectSystem system;
    TestEffectHook hook;

private:
    bool isSetup = false;
};

// The engine under an effect system: every running particle effect of one view and all the memory
// they use, in fixed pools sized by the "Effects" settings when it is set up, and the renderer that
// files their emitters. It creates an effect only when the pools hold all of it, advances each
// effect by its hook's time scale and destroys the effects that end. Nothing allocates while
// effects run. Every draw comes from the render stream.
#pragma once

#include "Core/Effect/Particle/ParticleEffect.h"
#include "Core/Effect/Particle/ParticleRenderer.h"
#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"
#include "Core/Type/Pool.h"

#include <cstdint>

class EffectDef;
class EffectHook;
class Particle;
class ParticleEffectState;
class ParticleEmitter;
class ParticleModifier;
class RandomStream;
struct ParticleEmitterNodeRecord;

class ParticleEffectSystem
{
public:
    // The seven pools named, empty until set up.
    ParticleEffectSystem();
    // Torn down by now ("effects.Count() == 0").
    ~ParticleEffectSystem();
    ParticleEffectSystem(const ParticleEffectSystem&) = delete;
    ParticleEffectSystem& operator=(const ParticleEffectSystem&) = delete;

    // The pools at the sizes the settings give now, then the renderer.
    void Setup();
    // Every effect removed, then the pools and the renderer torn down.
    void Teardown();

    // Whether the pools hold the definition's effect, its emitters and its modifiers.
    bool CanCreateEffect(const EffectDef& def) const;
    // All of the effect or nothing ("# Missed Particle Effects"); linked to hook when given. Never
    // while an update runs ("!isUpdating": refused).
    bool CreateEffect(EffectDef* def, EffectHook* hook, const ParticleEffectState* state);
    // Each effect by dt times its hook's time scale (0 or less freezes it); effects that end, that
    // lost their hook or whose hook asks them to stop are removed.
    void Update(float dt);
    // Each hook saves its state (when it keeps one) and is told, then the effect is destroyed.
    void RemoveAllEffects();
    void RemoveEffectsOfDef(const EffectDef& def);

    // A particle at the values of a new state, or null ("# Missed Particles") when the pool is full.
    Particle* AllocateParticle(bool isDecal, const char* decalContext = nullptr);
    void ReleaseParticle(Particle* particle);
    // Adds particles refused in one go (saturating).
    void CountMissedParticles(double count);

    // For the emitters: modifiers and emitters from their pools (null when full), and the node
    // pools of their lists.
    ParticleModifier* AllocateModifier();
    void ReleaseModifier(ParticleModifier* modifier);
    ParticleEmitter* CreateEmitter(ParticleEffect& effect, const ParticleEmitterNodeRecord& record);
    void DestroyEmitter(ParticleEmitter* emitter);
    ListNodeFactory& GetEmitterListNodeFactory() { return emitterListNodeFactory; }
    ListNodeFactory& GetModifierListNodeFactory() { return modifierListNodeFactory; }
    ListNodeFactory& GetParticleListNodeFactory() { return particleListNodeFactory; }
    // g_randomStream, the render stream.
    RandomStream& GetRandomStream() const;

    const List<ParticleEffect>& GetEffects() const { return effects; }
    ParticleRenderer& GetRenderer() { return renderer; }
    const Pool& GetEmitterPool() const { return emitterPool; }
    const Pool& GetModifierPool() const { return modifierPool; }
    const Pool& GetParticlePool() const { return particlePool; }
    bool IsUpdating() const { return isUpdating; }

private:
    // Detached from its hook (state saved, told), then destroyed; the position after it.
    List<ParticleEffect>::Iterator RemoveEffect(List<ParticleEffect>::Iterator position);

    bool isUpdating = false;
    ListNodeFactory effectListNodeFactory;
    List<ParticleEffect> effects;
    Pool emitterPool;
    ListNodeFactory emitterListNodeFactory;
    Pool modifierPool;
    ListNodeFactory modifierListNodeFactory;
    Pool particlePool;
    ListNodeFactory particleListNodeFactory;
    ParticleRenderer renderer;
};

// One running particle effect: one emitter per emitter-node record of its definition, in record
// order. It lives in the effect list of its particle effect system, which creates, advances and
// destroys it; its state can be saved so that an effect started from it resumes where it was.
#pragma once

#include "Core/Effect/Effect.h"
#include "Core/Type/List.h"

#include <cstdint>

class ParticleEffectSystem;
class ParticleEmitter;

class ParticleEffect : public Effect
{
public:
    static constexpr float kStillAliveWarningTime = 5.0f;

    ParticleEffect() = default;
    // Every emitter released, taken out of its render bucket and given back to the pool.
    ~ParticleEffect() override;

    // Makes the emitters of the definition's records, each filed with the renderer and then, with
    // a state (the definition's default when none is given), restored from the state's entry of
    // the same position. State entries beyond the records are ignored, and records beyond the
    // entries start afresh.
    void SetupParticleEffect(ParticleEffectSystem& system, EffectDef* effectDef, const ParticleEffectState* state);
    // Every emitter steps; false once none is alive. An effect without particles that stays alive
    // (its emitters wait) is reported once after five seconds.
    bool Update(float t, float dt) override;
    // Asserted empty; then every emitter with its particles and modifier values.
    void SaveState(ParticleEffectState& state) override;

    int32_t GetParticleCount() const;
    const List<ParticleEmitter*>& Emitters() const { return emitters; }

private:
    void DestroyEmitters();

    ParticleEffectSystem* system = nullptr;
    List<ParticleEmitter*> emitters;
    float timeWithoutParticles = 0.0f;
    bool warnOnce = true;
};

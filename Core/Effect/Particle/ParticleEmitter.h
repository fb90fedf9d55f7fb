// The running instance of one emitter-node record of a particle effect definition: one emitter
// definition placed on one node, with the modifiers attached to it. Each step it decides how many
// particles to emit, has them made, lets its modifiers act on them, moves, ages and removes them
// and steps their texture animations; the particle renderer draws what it holds. Made and
// destroyed only by its particle effect, from the pools of the particle effect system; every draw
// comes from the render stream.
#pragma once

#include "Core/Effect/Particle/ParticleEmitterEnums.h"
#include "Core/Math/Basis.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/RenderQuality.h"
#include "Core/Type/List.h"

#include <cstdint>

class Particle;
class ParticleEffect;
class ParticleEffectSystem;
class ParticleEmitterDef;
class ParticleEmitterImpl;
class ParticleEmitterState;
class ParticleModifier;
class RandomStream;
struct ParticleEmitterNodeRecord;

class ParticleEmitter
{
public:
    // Its modifiers from the system's pool (counted), then the draws in order: start delay,
    // duration, particle limit, the two behaviour times, the rate, the animation rate; then the
    // quality reduction at the current setting.
    ParticleEmitter(ParticleEffectSystem& system, ParticleEffect& effect, const ParticleEmitterNodeRecord& record);
    // Released before ("particles.Count() == 0") and out of every render bucket.
    virtual ~ParticleEmitter();
    ParticleEmitter(const ParticleEmitter&) = delete;
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;

    // Gives the modifiers and the particles back to the system's pools.
    void Release();

    // One step to effect time t by dt seconds; visible: the hook's, detail: the detail setting.
    // False once the emitter will emit no more and holds no particle.
    bool Update(float t, float dt, bool visible, int32_t detail);

    // Where new particles are born: the identity for particles attached to the emitter, else the
    // world basis.
    Basis GetEmitBasis() const;
    // The node's placement on the effect's hook at the effect's age.
    Basis GetWorldBasis() const;
    // The hook's render scale as the node clamps it.
    float GetRenderScale() const;

    void SaveState(ParticleEmitterState& state) const;
    // The timers, the particles the pool can give (the rest counted missed) and the drawn values of
    // the modifiers the state has entries for.
    void RestoreState(const ParticleEmitterState& state);

    // Reduces rate and particle limit for the quality: by 0.25, 0.5 or 0.75 (Ultra as High), the
    // limit not below countMinimum and the rate by the limit's factor (or the quality's when the
    // count is infinite), not below rateMinimum; a rate at or below that minimum is kept.
    static void ApplyQuality(ParticleEmitterQuality quality, int32_t rateMinimum, int32_t countMinimum,
                             bool isCountInfinite, float& rate, float& countLimit);

    const ParticleEmitterDef& Def() const { return *def; }
    const ParticleEmitterNodeRecord& Record() const { return *record; }
    ParticleEffect& Effect() const { return *effect; }
    const List<Particle*>& Particles() const { return particles; }
    const List<ParticleModifier*>& Modifiers() const { return modifiers; }
    ParticleEmitterParticleType RendererBucketType() const { return rendererBucketType; }
    void SetRendererBucketType(ParticleEmitterParticleType type) { rendererBucketType = type; }
    bool IsVisible() const { return isVisible; }
    float GetEmitRate() const { return emitRate; }
    float GetEmitMaxParticleCountLimit() const { return emitMaxParticleCountLimit; }
    float GetTotalEmittedParticleCount() const { return totalEmittedParticleCount; }
    float GetEmitAlpha() const { return emitAlpha; }

private:
    void DrawLimits();
    void InitEmitRate();
    void ApplyQuality();
    void UpdateEmitRate(float e, float s);
    bool IsRateStillChanging() const;
    void FadeIn(float e);
    bool EmitParticles(const Basis& basis, float s);
    // False when the pool had no particle.
    bool EmitParticle(const Basis& basis, int32_t index);
    void FillParticle(Particle& particle, const Basis& basis, int32_t index);
    void ChooseFirstFrame(Particle& particle);
    void RemoveDeadParticles(float s);
    void ModifyParticles(const Basis& basis, float t, float s);
    void UpdateParticlePhysics(float s);
    void UpdateParticleTextureAnimations(float s);
    // A rate drawn or changed that is not finite is reported once and taken as 0; never negative.
    float SanitizeRate(float rate);
    RandomStream& Stream() const;
    // The effect definition's name, which the decal meshes of its particles are known by.
    const char* DecalContext() const;

    ParticleEffectSystem* system;
    ParticleEffect* effect;
    const ParticleEmitterNodeRecord* record;
    const ParticleEmitterDef* def;
    // Null for a type that names no shape: the emitter emits nothing.
    const ParticleEmitterImpl* shape;
    List<Particle*> particles;
    List<ParticleModifier*> modifiers;
    float emitStartDelay = 0.0f;
    float emitDurationLimit = 0.0f;
    float emitMaxParticleCountLimit = 0.0f;
    float emitRate = 0.0f;
    float emitRateBehaviorTime0 = 0.0f;
    float emitRateBehaviorTime1 = 0.0f;
    int32_t emitRateBehaviorCount = 0;
    float emitAlpha = 1.0f;
    float totalEmittedParticleCount = 0.0f;
    Vector3 lastEmitPosition;
    float particleTextureAnimationFps = 0.0f;
    int32_t lastParticleTextureAnimationFirstFrame = 0;
    float lastParticleTextureAnimationNextFramePerc = 0.0f;
    bool isPartialTextureAnimationInverted = false;
    ParticleEmitterQuality lastParticleEmitterQuality = ParticleEmitterQuality::Invalid;
    ParticleEmitterParticleType rendererBucketType = ParticleEmitterParticleType::Invalid;
    bool isVisible = false;
    bool isRateReported = false;
};

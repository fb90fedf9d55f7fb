/*
 * Runs the emitters of one effect from setup to destruction. SetupParticleEffect has to come
 * first, since it stores the system whose pools and renderer the other steps use. Update then
 * advances the emitters and reports whether the effect still lives, while SaveState writes their
 * states in list order, the order in which setup hands them out again.
 */
#include "Core/Effect/Particle/ParticleEffect.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectHook.h"
#include "Core/Effect/EffectSettings.h"
#include "Core/Effect/Particle/ParticleEffectState.h"
#include "Core/Effect/Particle/ParticleEffectSystem.h"
#include "Core/Effect/Particle/ParticleEmitter.h"
#include "Core/Effect/Particle/ParticleEmitterDef.h"
#include "Core/Utility/Output.h"

ParticleEffect::~ParticleEffect()
{
    DestroyEmitters();
}

void ParticleEffect::SetupParticleEffect(ParticleEffectSystem& newSystem, EffectDef* effectDef,
                                         const ParticleEffectState* state)
{
    ProfilerScope scope("SetupParticleEffect");
    system = &newSystem;
    SetDef(effectDef);
    ASSERT(emitters.IsEmpty());
    // The list needs its node factory before the first PushBack below.
    emitters.SetNodeFactory(&system->GetEmitterListNodeFactory());
    if (!ASSERT(effectDef != NULL))
        return;
    ParticleEffectDef& particleDef = effectDef->GetParticleEffectDef();
    // A state passed in takes precedence over the definition's default.
    if (state == nullptr && particleDef.hasDefaultEffectState)
        state = &particleDef.defaultEffectState;

    // Walks the saved states in step with the records, so the match is by position alone and not
    // by any id.
    auto emitterState =
        state != nullptr ? state->particleEmitterStates.Begin() : List<ParticleEmitterState>::ConstIterator();
    for (const ParticleEmitterNodeRecord& record : particleDef.emitterNodes)
    {
        ParticleEmitter* emitter = system->CreateEmitter(*this, record);
        // When no emitter can be had, the remaining records are dropped and the effect runs with
        // the emitters made so far.
        if (emitter == nullptr)
            break;
        system->GetRenderer().AddEmitter(*emitter);
        if (state != nullptr && emitterState != state->particleEmitterStates.End())
        {
            emitter->RestoreState(*emitterState);
            ++emitterState;
        }
        emitters.PushBack(emitter);
    }
}

bool ParticleEffect::Update(float t, float dt)
{
    const bool visible = hook != nullptr && hook->IsVisible();
    const int32_t detail = EffectSettings::Get().particleEmitterDetail.GetValue();
    bool isAlive = false;
    // The call stands left of the ||, so an emitter is stepped even when an earlier one has
    // already set isAlive.
    for (ParticleEmitter* emitter : emitters)
        isAlive = emitter->Update(t, dt, visible, detail) || isAlive;

    if (GetParticleCount() > 0)
    {
        timeWithoutParticles = 0.0f;
        return isAlive;
    }
    // Emitters that wait for distance or for the clean-up are expected to hold nothing.
    const bool isCleaningUp = hook != nullptr && hook->IsCleaningUp();
    // One waiting emitter is enough to leave early, and timeWithoutParticles then keeps its value
    // instead of growing.
    for (const ParticleEmitter* emitter : emitters)
    {
        const ParticleEmitterDef& emitterDef = emitter->Def();
        if (emitterDef.emit.rateBehavior == ParticleEmitterRateBehavior::DistanceNotTime ||
            (emitterDef.emit.activeEmitTime == ParticleEmitterActiveEmitTime::PostCleanUp && !isCleaningUp))
            return isAlive;
    }
    // Adds up the effect's own steps, so a slowed effect takes longer to reach the limit. With
    // steps of 0.5 the sum is 5 after ten steps, which is not yet above the limit, and the
    // eleventh brings the warning.
    timeWithoutParticles += dt;
    if (isAlive && timeWithoutParticles > kStillAliveWarningTime && warnOnce)
    {
        const char* name = def != nullptr ? def->name.GetBuffer() : "";
        REPORT_ERROR("***WARNING*** ParticleEffect is still alive even though there are no particles. %s", name);
        OUTPUT_PRINT("***WARNING*** ParticleEffect is still alive even though there are no particles. %s", name);
        warnOnce = false;
    }
    return isAlive;
}

void ParticleEffect::SaveState(ParticleEffectState& state)
{
    ASSERT(!state.hasData);
    state.hasData = true;
    // States are appended, so entries already in the list would shift the match by position on
    // restoring.
    for (const ParticleEmitter* emitter : emitters)
        emitter->SaveState(state.particleEmitterStates.PushBack());
}

int32_t ParticleEffect::GetParticleCount() const
{
    int32_t count = 0;
    for (const ParticleEmitter* emitter : emitters)
        count += emitter->Particles().Count();
    return count;
}

void ParticleEffect::DestroyEmitters()
{
    for (ParticleEmitter* emitter : emitters)
    {
        // The order matters: DestroyEmitter runs the destructor and returns the memory to the
        // pool, so the emitter has to release what it holds and leave the renderer before that.
        emitter->Release();
        system->GetRenderer().RemoveEmitter(*emitter);
        system->DestroyEmitter(emitter);
    }
    emitters.Clear();
}

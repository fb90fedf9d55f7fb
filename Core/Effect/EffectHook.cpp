/*
 * Holds the owner's end of the two-way link with an effect and can break it from either side:
 * Detach serves when the effect goes, DetachEffect when the owner does. Both save the effect's
 * state first if a state object was created. The virtual questions have defaults that leave the
 * effect visible, unscaled and running.
 */
#include "Core/Effect/EffectHook.h"

#include "Core/Effect/Effect.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/Particle/ParticleEffectState.h"
#include "Core/Utility/Output.h"

namespace
{
const char* EffectPath(const Effect* effect)
{
    return effect != nullptr && effect->def != nullptr ? effect->def->address.GetPath() : "???";
}
}

EffectHook::~EffectHook()
{
    // A subclass that created a state must release it in its own destructor, or this call still
    // saves into it and the check after it reports.
    DetachEffect();
    ASSERT(particleEffectState == NULL);
}

Basis EffectHook::GetBeamEndBasis()
{
    REPORT_ERROR("Current EffectHook does not support Beam End Points!  %s", EffectPath(effect));
    return Basis();
}

Basis EffectHook::GetMeshPointBasis(MeshPointId)
{
    REPORT_ERROR("Current EffectHook does not support MeshPoints!  %s", EffectPath(effect));
    return Basis();
}

bool EffectHook::ShouldStopEffect()
{
    return false;
}

bool EffectHook::IsVisible()
{
    return true;
}

void EffectHook::Reserved()
{
}

void EffectHook::OverrideParticleSize(float&, float&)
{
}

bool EffectHook::IsCleaningUp()
{
    // Zero counts as set, since an effect can be asked to wind down before it has advanced at all.
    return cleanUpStartTime >= 0.0f;
}

float EffectHook::GetCleanUpTimeElapsed()
{
    ASSERT(cleanUpStartTime >= 0.f);
    if (effect == nullptr)
        return 0.0f;
    // Both values are in the effect's own seconds: a clean-up begun at 2.5 with the effect now at
    // 4.0 gives 1.5.
    const float elapsed = effect->timeElapsed - cleanUpStartTime;
    ASSERT(elapsed >= 0.f);
    return elapsed;
}

float EffectHook::GetRenderScale()
{
    return 1.0f;
}

void EffectHook::OnEffectRemoved(Effect&)
{
}

void EffectHook::Attach(Effect* newEffect)
{
    // Both ends are checked before either is written, so a refused call leaves no half-made link.
    if (!ASSERT(effect == NULL) || !ASSERT_AS(newEffect != nullptr, "_effect != NULL") ||
        !ASSERT_AS(newEffect->hook == nullptr, "hook == NULL"))
        return;
    effect = newEffect;
    newEffect->hook = this;
}

void EffectHook::Detach(Effect* oldEffect)
{
    if (!ASSERT_AS(effect == oldEffect, "effect == _effect") || oldEffect == nullptr)
        return;
    // Has to come before the unlinking, because SaveState gives up once effect is null.
    if (particleEffectState != nullptr)
        SaveState();
    ASSERT_AS(oldEffect->hook == this, "hook == _hook");
    oldEffect->hook = nullptr;
    effect = nullptr;
    // Comes last, so that GetEffect already gives null inside an override, while the removed
    // effect can still be read through the argument.
    OnEffectRemoved(*oldEffect);
}

// OnEffectRemoved is not called on this path. The destructor also comes through here, when a
// subclass override could no longer be reached.
void EffectHook::DetachEffect()
{
    if (effect == nullptr)
        return;
    if (particleEffectState != nullptr)
        SaveState();
    ASSERT_AS(effect->hook == this, "hook == _hook");
    effect->hook = nullptr;
    effect = nullptr;
}

void EffectHook::CreateParticleEffectState()
{
    if (ASSERT(particleEffectState == NULL))
        particleEffectState = new ParticleEffectState();
}

void EffectHook::ReleaseParticleEffectState()
{
    delete particleEffectState;
    particleEffectState = nullptr;
}

void EffectHook::SaveState()
{
    if (!ASSERT(particleEffectState != NULL) || effect == nullptr)
        return;
    // The same object serves every save, so what an earlier one left is dropped before the effect
    // fills it.
    particleEffectState->hasData = false;
    particleEffectState->particleEmitterStates.Clear();
    effect->SaveState(*particleEffectState);
}

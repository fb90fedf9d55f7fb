// The owner's side of a running effect (a unit, a projectile, a point in the world, a hero in a
// viewer): it answers the effect's questions about placement, visibility and scale, tells whether
// the effect is winding down, and is told when its effect goes away. The effect system decides
// when an effect ends; the hook only sees the link made and broken. A hook that keeps a particle
// effect state has its effect's state saved into it whenever the link breaks, so that an effect
// started again on it continues where the old one was.
#pragma once

#include "Core/Math/Basis.h"
#include "Core/Render/Mesh/MeshPointId.h"

class Effect;
class ParticleEffectState;

class EffectHook
{
public:
    EffectHook() = default;
    // Lets go of the effect (DetachEffect); the subclass has released the state by now.
    virtual ~EffectHook();
    EffectHook(const EffectHook&) = delete;
    EffectHook& operator=(const EffectHook&) = delete;

    // World placement of the effect.
    virtual Basis GetBasis() = 0;
    // Where a beam of the effect ends; by default reported, and the identity basis.
    virtual Basis GetBeamEndBasis();
    // World placement of a named mesh point of the owner; by default reported, and the identity.
    virtual Basis GetMeshPointBasis(MeshPointId meshPointId);
    // True ends the effect at the next update, without advancing it.
    virtual bool ShouldStopEffect();
    // Emitters draw only while this is true; they simulate regardless.
    virtual bool IsVisible();
    // Held for the owners' hooks; nothing calls it.
    virtual void Reserved();
    // May change the size of a new decal particle whose emitter asks for it.
    virtual void OverrideParticleSize(float& width, float& height);
    // Whether the owner asked the effect to wind down (cleanUpStartTime set).
    virtual bool IsCleaningUp();
    // Effect seconds since the clean-up began; 0 without an effect.
    virtual float GetCleanUpTimeElapsed();
    // The scale of render-scaled nodes; 1 by default.
    virtual float GetRenderScale();
    // After the effect was unlinked, just before it is destroyed.
    virtual void OnEffectRemoved(Effect& removed);

    // Links the hook and a new effect both ways (the particle effect system's, at creation).
    void Attach(Effect* newEffect);
    // Saves the state when kept, unlinks both sides and tells OnEffectRemoved (the particle effect
    // system's, when it destroys the effect).
    void Detach(Effect* oldEffect);
    // The owner lets go: the state saved when kept, both sides unlinked. The effect, left without
    // a hook, ends at the next update of its system.
    void DetachEffect();
    // An empty state, kept until the subclass releases it (ReleaseParticleEffectState).
    void CreateParticleEffectState();
    void ReleaseParticleEffectState();

    Effect* GetEffect() const { return effect; }
    ParticleEffectState* GetParticleEffectState() const { return particleEffectState; }

    // Effect seconds at which the owner asked the effect to wind down; below 0 while not.
    float cleanUpStartTime = -1.0f;
    // Multiplies every step of the effect; 0 or less freezes it.
    float timeScale = 1.0f;

private:
    void SaveState();

    Effect* effect = nullptr;
    // Owned.
    ParticleEffectState* particleEffectState = nullptr;
};

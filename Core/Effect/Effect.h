// The base of running effects: the definition an effect runs, the hook that binds it to its owner
// in the world, and its own clock. The particle effect is the only concrete kind.
#pragma once

#include "Core/Math/Basis.h"
#include "Core/Render/Mesh/MeshPointId.h"

class EffectDef;
class EffectHook;
class ParticleEffectState;

class Effect
{
public:
    Effect() = default;
    virtual ~Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    // Stores the definition; nothing else.
    virtual void SetDef(EffectDef* newDef);
    // Saves the running state for a later start; an effect without a state saves nothing.
    virtual void SaveState(ParticleEffectState& state);
    // Advances the effect to effect time t by the step dt (seconds); false once it is over.
    virtual bool Update(float t, float dt) = 0;

    // The hook's answers; the identity basis without a hook.
    Basis GetBasis() const;
    Basis GetBeamEndBasis() const;
    Basis GetMeshPointBasis(MeshPointId meshPointId) const;

    // Not owned.
    EffectDef* def = nullptr;
    // Not owned; the hook's attach and detach keep both sides in step.
    EffectHook* hook = nullptr;
    // Seconds of effect time, advanced by the effect system by the hook's time scale.
    float timeElapsed = 0.0f;
};

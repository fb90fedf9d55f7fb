// A world effect: an effect and a one-shot sound that belong to no entity, owned by a
// WorldEffects. It waits for its delay, then starts once (in view, unless its definition simulates
// unseen) and answers whether it is still alive at every update; its effect is created with the
// world effect as its hook, so destroying the world effect lets the effect go.
#pragma once

#include "Core/Effect/EffectHook.h"

class Camera;
class EffectDef;
class EffectId;
class SoundId;
class WorldEffects;

class WorldEffect : public EffectHook
{
public:
    // Not started, at time -1.
    static constexpr float kNotStarted = -1.0f;

    // Ready to be updated; created at the owner's current time.
    void Initialise(WorldEffects& owner, const EffectId* effect, const SoundId* sound, float startDelay);

    // Starts the effect once its delay has passed; whether it is still alive.
    virtual bool Update();
    // Whether the effect's place is seen by camera, as its start requires.
    virtual bool IsInView(Camera& camera) = 0;
    // In the view's camera with a client; always in a viewer without one.
    bool IsVisible() override;

    // The time the effect started; kNotStarted before.
    float StartTime() const { return startTime; }
    float CreationTime() const { return creationTime; }

protected:
    // The definition the effect runs; null for none.
    EffectDef* Def() const;
    WorldEffects& Owner() const { return *worldEffects; }

private:
    void Start();
    void PlaySoundOnce();

    WorldEffects* worldEffects = nullptr;
    const EffectId* effectId = nullptr;
    const SoundId* soundId = nullptr;
    float creationTime = 0.0f;
    float delay = -1.0f;
    float startTime = kNotStarted;
};

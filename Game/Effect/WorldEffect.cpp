/*
 * Runs the life of a world effect: Initialise stamps the creation time, Update waits out the delay
 * and starts once, and from then on the effect lives as long as the hook still has its effect.
 * Initialise has to come first, since updating and starting reach the clock, the camera and the
 * effect system through the owner.
 */
#include "Game/Effect/WorldEffect.h"

#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectId.h"
#include "Core/Effect/EffectSystem.h"
#include "Core/Sound/PlaySoundParams.h"
#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundId.h"
#include "Core/Sound/SoundSystem.h"
#include "Game/Effect/WorldEffects.h"

void WorldEffect::Initialise(WorldEffects& owner, const EffectId* effect, const SoundId* sound, float startDelay)
{
    worldEffects = &owner;
    effectId = effect;
    soundId = sound;
    creationTime = owner.GetTime();
    delay = startDelay;
    startTime = kNotStarted;
}

EffectDef* WorldEffect::Def() const
{
    return effectId != nullptr ? effectId->GetDef() : nullptr;
}

bool WorldEffect::Update()
{
    const float time = worldEffects->GetTime();
    // A delay of -1 is already over at an elapsed time of 0, so the start comes at the first
    // update.
    if (time - creationTime < delay)
        return true;
    if (startTime == kNotStarted)
    {
        // Marked before Start, which may return without creating anything; the start is not tried
        // again.
        startTime = time;
        Start();
    }
    // The effect system lets go of a finished effect.
    return GetEffect() != nullptr;
}

bool WorldEffect::IsVisible()
{
    Camera* camera = worldEffects->GetViewCamera();
    if (!worldEffects->HasWorldClient())
        return true;
    return camera != nullptr && IsInView(*camera);
}

void WorldEffect::Start()
{
    EffectSystem* effectSystem = worldEffects->GetEffectSystem();
    if (effectSystem == nullptr)
        return;
    EffectDef* def = Def();
    // Without a definition the place must be in view, so a sound alone is skipped too when unseen.
    if ((def == nullptr || !def->simulateIfNotVisible) && !IsVisible())
        return;
    if (def != nullptr)
        effectSystem->CreateEffect(def, this);
    PlaySoundOnce();
}

void WorldEffect::PlaySoundOnce()
{
    if (soundId == nullptr || g_soundSystem == nullptr)
        return;
    PlaySoundParams params;
    params.def = soundId->GetSoundDef();
    if (params.def == nullptr)
        return;
    params.volume = 1.0f;
    // Played and forgotten: nothing follows the effect's place afterwards.
    if (params.def->is3d)
    {
        params.position = GetBasis().position;
        g_soundSystem->PlaySound3d(params);
    }
    else
        g_soundSystem->PlaySound2d(params);
}

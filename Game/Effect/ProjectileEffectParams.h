// What a projectile effect is made of: the flying effect and its one-shot sound, where it leaves
// from and where it flies to, how long and how steeply it flies, and the point effect made where
// it lands. Every reference is non-owning.
#pragma once

#include "Game/Effect/WorldEffectBasis.h"

class EffectId;
class SoundId;

class ProjectileEffectParams
{
public:
    // Started at the first update. A projectile always flies an effect: a null or unknown one is
    // reported while effect definitions exist.
    ProjectileEffectParams(SoundId* soundId, const WorldEffectBasis& sourceBasis, const EffectId* effectId,
                           const WorldEffectBasis& targetBasis, float travelTime, float launchAngle,
                           const EffectId* impactEffectId, SoundId* impactSoundId);

    const EffectId* effectId;
    SoundId* soundId;
    WorldEffectBasis sourceBasis;
    WorldEffectBasis targetBasis;
    // Seconds of flight; 0 or less is at the target at once.
    float travelTime;
    // Seconds after creation before the launch; -1 launches at the first update.
    float delay = -1.0f;
    // Pitch of the flight at launch, radians.
    float launchAngle;
    const EffectId* impactEffectId;
    SoundId* impactSoundId;
};

/*
 * Gathers the makings of a projectile and reports a bad flying effect id. The values are stored
 * either way, and delay keeps its default of -1 unless the caller sets it afterwards.
 */
#include "Game/Effect/ProjectileEffectParams.h"

#include "Core/Effect/EffectDefSystem.h"
#include "Core/Effect/EffectId.h"
#include "Core/Utility/Output.h"

ProjectileEffectParams::ProjectileEffectParams(SoundId* soundId, const WorldEffectBasis& sourceBasis,
                                               const EffectId* effectId, const WorldEffectBasis& targetBasis,
                                               float travelTime, float launchAngle, const EffectId* impactEffectId,
                                               SoundId* impactSoundId)
    : effectId(effectId)
    , soundId(soundId)
    , sourceBasis(sourceBasis)
    , targetBasis(targetBasis)
    , travelTime(travelTime)
    , launchAngle(launchAngle)
    , impactEffectId(impactEffectId)
    , impactSoundId(impactSoundId)
{
    // The id is checked only while a definition system exists; the impact effect and the sounds go
    // unchecked.
    if (g_effectDefSystem != nullptr)
        ASSERT_AS(effectId != nullptr && effectId->IsValid(), "_effectId != NULL && _effectId->IsValid()");
}

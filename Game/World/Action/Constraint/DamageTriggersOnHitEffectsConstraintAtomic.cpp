/*
 * Reads one flag of the params' damage, testing the pointer first because params may carry none.
 */
#include "Game/World/Action/Constraint/DamageTriggersOnHitEffectsConstraintAtomic.h"

#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/World/Action/WorldActionParams.h"

bool DamageTriggersOnHitEffectsConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    return params.damageInfo != nullptr && params.damageInfo->triggersOnHitEffects;
}

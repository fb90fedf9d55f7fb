// Holds when the use that fired the trigger event is a critical attack.
#pragma once

#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionParams.h"

class IsTriggerEventCriticalAttackConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    bool Evaluate(const WorldActionParams& params, Entity*, Entity*) const override
    {
        return params.isTriggerEventCriticalAttack;
    }
    bool IsValidForAbilityConstraint() const override { return true; }
};

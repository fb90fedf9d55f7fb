// Holds when the source ability's use is a critical attack.
#pragma once

#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionParams.h"

class IsSourceCriticalAttackConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    bool Evaluate(const WorldActionParams& params, Entity*, Entity*) const override
    {
        return params.isSourceCriticalAttack;
    }
    bool IsValidForAbilityConstraint() const override { return true; }
};

// Holds when every nested constraint does, tested in order and stopping at the first that does not
// (a later RandomChance then draws nothing).
#pragma once

#include "Game/World/Action/Constraint/ConstraintListAtomic.h"

class AndConstraintAtomic : public ConstraintListAtomic
{
public:
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override
    {
        for (const WorldActionConstraint& constraint : constraints)
        {
            if (!constraint.Evaluate(params, primary, secondary))
                return false;
        }
        return true;
    }
};

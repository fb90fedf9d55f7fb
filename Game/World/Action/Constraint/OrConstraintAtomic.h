// Holds when some nested constraint does, tested in order and stopping at the first that does.
#pragma once

#include "Game/World/Action/Constraint/ConstraintListAtomic.h"

class OrConstraintAtomic : public ConstraintListAtomic
{
public:
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override
    {
        for (const WorldActionConstraint& constraint : constraints)
        {
            if (constraint.Evaluate(params, primary, secondary))
                return true;
        }
        return false;
    }
};

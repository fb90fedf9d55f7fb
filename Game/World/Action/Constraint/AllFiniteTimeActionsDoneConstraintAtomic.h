// Holds once every Finite time action of the params' buff has run at least its execution count.
#pragma once

#include "Game/World/Action/WorldActionConstraintAtomic.h"

class AllFiniteTimeActionsDoneConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }
};

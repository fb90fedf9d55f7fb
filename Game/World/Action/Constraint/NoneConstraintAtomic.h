// Always holds: an action without a condition is written with this kind.
#pragma once

#include "Game/World/Action/WorldActionConstraintAtomic.h"

class NoneConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    bool Evaluate(const WorldActionParams&, Entity*, Entity*) const override { return true; }
    bool IsValidForAbilityConstraint() const override { return true; }
};

// Holds when the params' damage triggers on-hit effects; without a damage it does not.
#pragma once

#include "Game/World/Action/WorldActionConstraintAtomic.h"

class DamageTriggersOnHitEffectsConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }
};

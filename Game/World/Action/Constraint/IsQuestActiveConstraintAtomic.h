// Holds while one of the world's quests runs, and outside a world (a definition checked on its
// own).
#pragma once

#include "Game/World/Action/WorldActionConstraintAtomic.h"

class IsQuestActiveConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return true; }
};

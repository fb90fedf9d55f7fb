// One target filter run against one candidate, keeping enough of the outcome to answer yes or no
// and to rank failures, so that a caller trying several filters can keep the most helpful one and
// the input feedback can tell the player why the target was refused.
#pragma once

#include "Game/Entity/Target/TargetConstraintResult.h"
#include "Game/Entity/Target/TargetEnums.h"
#include "Game/Entity/Unit/Ownership.h"

#include <cstdint>

class Entity;
class TargetConstraint;
class TargetFilter;
class WorldActionParams;

class TargetConstraintSatisfiedQuery
{
public:
    // Runs filter on target for the params' first spawner and ownership. Objects and ownership are
    // always checked; constraints stop at the first failure of a kind that is not dynamic, which
    // replaces a dynamic failure recorded earlier. filter may be null only without a target.
    static TargetConstraintSatisfiedQuery Build(Entity* target, const TargetFilter* filter,
                                                const WorldActionParams& params);

    bool IsSatisfied() const;
    // 7 no target, 6 no object trait, 5 wrong side, 4 a static constraint failed, 3 a dynamic one
    // failed, 2 blocked for enemies, 1 blocked for allies, 0 none of these. The blocking traits rank
    // whatever the filter says about respecting them.
    int32_t FailureRank() const;

    bool HasFailedDynamic() const;
    bool HasFailedStatic() const;
    // The target carries CannotBeTargetedByAllies and is on the targetter's side, or
    // CannotBeTargetedByEnemies and is not; both false without a target.
    bool IsBlockedForAllies() const;
    bool IsBlockedForEnemies() const;

    Entity* targetter = nullptr;
    Ownership targetterOwnership;
    Entity* target = nullptr;
    const TargetFilter* targetFilter = nullptr;
    bool hasObjectTrait = true;
    TargetFilterOwnership failedOwnership = TargetFilterOwnership::Invalid;
    const TargetConstraint* failedConstraint = nullptr;
    TargetConstraintResult constraintResult;

private:
    bool HasObjectTrait() const;
    // The first entry of the filter's list when none passes, else Invalid.
    TargetFilterOwnership FindFailedOwnership() const;
    bool PassesOwnership(TargetFilterOwnership side) const;
    void CheckConstraints(const WorldActionParams& params);
};

/*
 * Runs one target filter against one candidate and records what failed. Build copies the aiming
 * side from the params, then checks object traits, ownership and constraints in that order,
 * without stopping when an earlier group fails. The recorded fields are then read by IsSatisfied
 * for a yes or no and by FailureRank for how far the candidate got. The two blocking traits are
 * not recorded but asked of the target at each call, so the target must still exist then.
 */
#include "Game/Entity/Target/TargetConstraintSatisfiedQuery.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Target/TargetConstraint.h"
#include "Game/Entity/Target/TargetFilter.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

TargetConstraintSatisfiedQuery TargetConstraintSatisfiedQuery::Build(Entity* target, const TargetFilter* filter,
                                                                     const WorldActionParams& params)
{
    TargetConstraintSatisfiedQuery query;
    query.targetter = params.firstSpawner;
    query.targetterOwnership = params.ownershipUnitOwnership;
    query.target = target;
    query.targetFilter = filter;
    // Without a target the remaining fields keep their defaults, hasObjectTrait true among them,
    // so readers must test target first, as IsSatisfied and FailureRank do.
    if (target == nullptr || !ASSERT(filter != nullptr))
        return query;
    query.hasObjectTrait = query.HasObjectTrait();
    query.failedOwnership = query.FindFailedOwnership();
    query.CheckConstraints(params);
    return query;
}

bool TargetConstraintSatisfiedQuery::IsSatisfied() const
{
    if (target == nullptr || !hasObjectTrait || failedOwnership != TargetFilterOwnership::Invalid)
        return false;
    // CheckConstraints records a constraint only together with its unsatisfied result, so a
    // recorded failure of either kind refuses the target.
    if (failedConstraint != nullptr &&
        (TargetConstraint::IsDynamic(failedConstraint->constraintType) || !constraintResult.isSatisfied))
        return false;
    // A filter that does not respect the blocking traits accepts a blocked target here, while
    // FailureRank still gives 2 or 1 for it; a rank above 0 therefore does not by itself mean
    // refusal.
    if (targetFilter == nullptr || targetFilter->respectCannotBeTargetedTraits)
        return !IsBlockedForAllies() && !IsBlockedForEnemies();
    return true;
}

// The first matching test decides, from the most basic failure down. An Enemy filter aimed at a
// dead ally gives 5 even if its NotDead constraint failed too.
int32_t TargetConstraintSatisfiedQuery::FailureRank() const
{
    if (target == nullptr)
        return 7;
    if (!hasObjectTrait)
        return 6;
    if (failedOwnership != TargetFilterOwnership::Invalid)
        return 5;
    if (HasFailedStatic())
        return 4;
    if (HasFailedDynamic())
        return 3;
    if (IsBlockedForEnemies())
        return 2;
    if (IsBlockedForAllies())
        return 1;
    return 0;
}

// At most one constraint is recorded, so this and HasFailedStatic are never both true.
bool TargetConstraintSatisfiedQuery::HasFailedDynamic() const
{
    return failedConstraint != nullptr && TargetConstraint::IsDynamic(failedConstraint->constraintType) &&
           !constraintResult.isSatisfied;
}

bool TargetConstraintSatisfiedQuery::HasFailedStatic() const
{
    return failedConstraint != nullptr && !TargetConstraint::IsDynamic(failedConstraint->constraintType) &&
           !constraintResult.isSatisfied;
}

// The side is compared before the trait is asked: of the two blocks only one can apply to a
// target, and the trait query is the dearer test.
bool TargetConstraintSatisfiedQuery::IsBlockedForAllies() const
{
    const IUnit* unit = target != nullptr ? target->IUnit() : nullptr;
    return unit != nullptr && unit->ownership.TeamIndex() == targetterOwnership.teamIndex &&
           unit->traits.Has(UnitTrait::CannotBeTargetedByAllies);
}

bool TargetConstraintSatisfiedQuery::IsBlockedForEnemies() const
{
    const IUnit* unit = target != nullptr ? target->IUnit() : nullptr;
    return unit != nullptr && unit->ownership.TeamIndex() != targetterOwnership.teamIndex &&
           unit->traits.Has(UnitTrait::CannotBeTargetedByEnemies);
}

// One matching trait is enough, and an empty object list matches nothing. Needs a target, which
// Build has checked before calling.
bool TargetConstraintSatisfiedQuery::HasObjectTrait() const
{
    const IUnit* unit = target->IUnit();
    if (unit == nullptr)
        return false;
    for (const UnitTrait trait : targetFilter->objects)
    {
        if (unit->traits.Has(trait))
            return true;
    }
    return false;
}

// One passing entry is enough. With the list Allied, Enemy and the targetter's own unit on its
// team, both entries fail and Allied is returned as the failure to show.
TargetFilterOwnership TargetConstraintSatisfiedQuery::FindFailedOwnership() const
{
    if (targetFilter->ownership.Count() == 0)
        return TargetFilterOwnership::Invalid;
    for (const TargetFilterOwnership side : targetFilter->ownership)
    {
        if (PassesOwnership(side))
            return TargetFilterOwnership::Invalid;
    }
    return targetFilter->ownership[0];
}

bool TargetConstraintSatisfiedQuery::PassesOwnership(TargetFilterOwnership side) const
{
    const IUnit* unit = target->IUnit();
    // A target that is not a unit has no side: no team and no player.
    const int32_t teamIndex = unit != nullptr ? unit->ownership.TeamIndex() : -1;
    const int32_t playerIndex = unit != nullptr ? unit->ownership.PlayerIndex() : -1;
    switch (side)
    {
    case TargetFilterOwnership::Player:
        // Without the test for -1, a targetter without a player would match every unit that has no
        // player either.
        return targetterOwnership.playerIndex != -1 && playerIndex == targetterOwnership.playerIndex;
    case TargetFilterOwnership::Allied:
        // Own units are left out: for player 2 of team 0 this accepts a unit of player 3 on team
        // 0, but not one of player 2.
        return playerIndex != targetterOwnership.playerIndex && teamIndex == targetterOwnership.teamIndex;
    case TargetFilterOwnership::Friendly:
        // Only the team counts, so the targetter's own units pass as well as those of its allies.
        return teamIndex == targetterOwnership.teamIndex;
    case TargetFilterOwnership::Enemy:
        // A target without a team is an enemy of every side, a targetter without one included.
        return teamIndex != targetterOwnership.teamIndex || teamIndex == -1;
    default:
        ASSERT(false);
        return false;
    }
}

void TargetConstraintSatisfiedQuery::CheckConstraints(const WorldActionParams& params)
{
    for (const TargetConstraint& constraint : targetFilter->constraints)
    {
        const TargetConstraintResult result = constraint.IsSatisfied(params, target, params.firstSpawner);
        if (result.isSatisfied)
            continue;
        if (!TargetConstraint::IsDynamic(constraint.constraintType))
        {
            // Points at the entry in the filter's own list, so the filter must outlive the query.
            failedConstraint = &constraint;
            constraintResult = result;
            return;
        }
        // Only the first dynamic failure is kept, and the loop goes on in case a static one
        // follows. If dynamic A, dynamic B and static C all fail in that order, A is recorded, B
        // is passed over and C replaces A.
        if (failedConstraint == nullptr)
        {
            failedConstraint = &constraint;
            constraintResult = result;
        }
    }
}

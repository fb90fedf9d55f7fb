/*
 * Archives, checks and compares a nested set of flags and the order stop filters behind them.
 * Reading and writing share one Visit, so both follow the same key order and the same branches.
 * Validate looks at the flags alone and never at the filters, while equality compares flags and
 * filters alike.
 */
#include "Game/Entity/Ability/UseAbilityOrdersBehavior.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseAbilityOrdersBehavior)

// Each flag is visited before the keys it guards, so a read decides by what it has just read.
template <typename Io>
void UseAbilityOrdersBehavior::Visit(Io& io)
{
    io.Bool("hasConditions", hasConditions);
    // The visit ends here without conditions, so the three kind flags are neither written nor
    // read; after a read they keep what the object held before, which is false in a fresh one.
    if (!hasConditions)
    {
        io.Object("noConditions", noConditions);
        return;
    }
    io.Bool("hasEntityTargetConditions", hasEntityTargetConditions);
    if (hasEntityTargetConditions)
    {
        io.Bool("hasEnemyFriendlyTargetConditions", hasEnemyFriendlyTargetConditions);
        if (hasEnemyFriendlyTargetConditions)
        {
            io.Object("enemyTargetInRange", enemyTargetInRange);
            io.Object("enemyTargetNotInRange", enemyTargetNotInRange);
            io.Object("friendlyTargetInRange", friendlyTargetInRange);
            io.Object("friendlyTargetNotInRange", friendlyTargetNotInRange);
        }
        // This flag is visited whatever the enemy and friendly flag said, so an archive can carry
        // both groups; Validate is where that pair is reported.
        io.Bool("hasAttackTargetConditions", hasAttackTargetConditions);
        if (hasAttackTargetConditions)
        {
            io.Object("attackTargetInRange", attackTargetInRange);
            io.Object("attackTargetNotInRange", attackTargetNotInRange);
            io.Object("notAttackTargetInRange", notAttackTargetInRange);
            io.Object("notAttackTargetNotInRange", notAttackTargetNotInRange);
        }
    }
    io.Bool("hasPointTargetConditions", hasPointTargetConditions);
    if (hasPointTargetConditions)
    {
        io.Object("pointTargetInRange", pointTargetInRange);
        io.Object("pointTargetNotInRange", pointTargetNotInRange);
    }
    io.Bool("hasDashConditions", hasDashConditions);
    if (hasDashConditions)
    {
        io.Object("dashInMoveDirection", dashInMoveDirection);
        io.Object("dashNotInMoveDirection", dashNotInMoveDirection);
    }
}

bool UseAbilityOrdersBehavior::Validate() const
{
    if (!hasConditions)
    {
        // The breach is already established by this test, so the assertion inside it can only
        // fail: it is there to report the condition and to return false.
        if (hasEntityTargetConditions || hasPointTargetConditions || hasDashConditions)
            return ASSERT_AS(!hasEntityTargetConditions && !hasPointTargetConditions && !hasDashConditions,
                             "!hasEntityTargetConditions && !hasPointTargetConditions && !hasDashConditions");
        return true;
    }
    if (hasEntityTargetConditions)
    {
        // The result is kept instead of returned at once, so that a clash between the two entity
        // groups is still looked for after a clash of kinds was found.
        bool isValid = ASSERT_AS(!hasPointTargetConditions && !hasDashConditions,
                                 "!hasPointTargetConditions && !hasDashConditions");
        if (hasEnemyFriendlyTargetConditions && hasAttackTargetConditions)
            isValid = ASSERT_AS(!hasAttackTargetConditions, "!hasAttackTargetConditions") && isValid;
        return isValid;
    }
    // Entity conditions have returned above, so a dash flag is the only thing left that can clash
    // with the point conditions.
    if (hasPointTargetConditions)
    {
        if (hasDashConditions)
            return ASSERT_AS(!hasEntityTargetConditions && !hasDashConditions,
                             "!hasEntityTargetConditions && !hasDashConditions");
        return true;
    }
    // Conditions are switched on, yet none of the three kinds is set: there is no case to choose a
    // filter by, so this is reported as a plain failure.
    if (!hasDashConditions)
        return ASSERT_AS(false, "false");
    return true;
}

bool UseAbilityOrdersBehavior::operator==(const UseAbilityOrdersBehavior& rhs) const
{
    // Filters behind a cleared flag count too: two objects with hasDashConditions false but
    // different dashInMoveDirection filters are unequal, although Visit would write the same keys
    // for both. A new member has to be added here as well as in Visit.
    return hasConditions == rhs.hasConditions && noConditions == rhs.noConditions &&
           hasEntityTargetConditions == rhs.hasEntityTargetConditions &&
           hasEnemyFriendlyTargetConditions == rhs.hasEnemyFriendlyTargetConditions &&
           enemyTargetInRange == rhs.enemyTargetInRange && enemyTargetNotInRange == rhs.enemyTargetNotInRange &&
           friendlyTargetInRange == rhs.friendlyTargetInRange &&
           friendlyTargetNotInRange == rhs.friendlyTargetNotInRange &&
           hasAttackTargetConditions == rhs.hasAttackTargetConditions &&
           attackTargetInRange == rhs.attackTargetInRange && attackTargetNotInRange == rhs.attackTargetNotInRange &&
           notAttackTargetInRange == rhs.notAttackTargetInRange &&
           notAttackTargetNotInRange == rhs.notAttackTargetNotInRange &&
           hasPointTargetConditions == rhs.hasPointTargetConditions && pointTargetInRange == rhs.pointTargetInRange &&
           pointTargetNotInRange == rhs.pointTargetNotInRange && hasDashConditions == rhs.hasDashConditions &&
           dashInMoveDirection == rhs.dashInMoveDirection && dashNotInMoveDirection == rhs.dashNotInMoveDirection;
}

/*
 * Gives a unit's AI a preferred auto-attack target. Apply stores the secondary entity on the
 * primary unit when both resolve to units, and otherwise leaves the current preference untouched.
 * The operator has no data of its own to read.
 */
#include "Game/World/Action/Operator/SetPriorityAutoAttackTargetOperatorAtomic.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"

WorldActionResult SetPriorityAutoAttackTargetOperatorAtomic::Apply(const WorldActionParams&, Entity* primary,
                                                                   Entity* secondary, float, float delayTime,
                                                                   float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr || OperatorTargets::UnitOf(secondary) == nullptr)
        return WorldActionResult();
    // Reached only once both parties are known to be units, so a call that does nothing is not
    // checked.
    AssertActsNow(delayTime, travelTime);
    unit->ai.priorityAutoAttackTarget = secondary;
    return WorldActionResult();
}

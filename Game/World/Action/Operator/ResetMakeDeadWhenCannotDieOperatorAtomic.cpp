/*
 * Clears the override damage held by the primary unit's death state, and does nothing when the
 * primary is no unit. It has no settings, so no value, scale or secondary affects the result.
 */
#include "Game/World/Action/Operator/ResetMakeDeadWhenCannotDieOperatorAtomic.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"

WorldActionResult ResetMakeDeadWhenCannotDieOperatorAtomic::Apply(const WorldActionParams&, Entity* primary, Entity*,
                                                                  float, float delayTime, float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    unit->death.ClearOverrideDamage();
    return WorldActionResult();
}

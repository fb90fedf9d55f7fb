/*
 * Records the secondary entity on the primary unit's buffs part as the one who earns its death
 * reward. Nothing is paid here; the call only stores who is to earn.
 */
#include "Game/World/Action/Operator/ChangeOverrideRewardEarnerToSecondaryEntityOperatorAtomic.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"

WorldActionResult ChangeOverrideRewardEarnerToSecondaryEntityOperatorAtomic::Apply(const WorldActionParams&,
                                                                                   Entity* primary, Entity* secondary,
                                                                                   float, float delayTime,
                                                                                   float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    // The secondary is handed over as it is, null included, without asking whether it is a unit.
    unit->buffs.SetOverrideDeathRewardEarner(secondary);
    return WorldActionResult();
}

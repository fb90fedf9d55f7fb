/*
 * Hands the picked entity to the running buff as its compare unit.
 */
#include "Game/World/Action/Operator/ChangeBuffCompareUnitOperatorAtomic.h"

#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"

WorldActionResult ChangeBuffCompareUnitOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary, Entity*,
                                                             float, float delayTime, float travelTime) const
{
    // The action may run without a buff, and the entity in params.buff may lack a buff part. The
    // null test on params.buff has to come first, because the next one dereferences it.
    if (params.buff == nullptr || params.buff->IBuff() == nullptr || primary == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    params.buff->IBuff()->SetBuffCompareUnit(primary);
    return WorldActionResult();
}

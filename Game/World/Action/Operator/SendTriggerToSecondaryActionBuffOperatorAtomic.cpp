/*
 * Looks up the secondary-action buff through the source ability and triggers it with the primary
 * as the target. No value, scale or time is used.
 */
#include "Game/World/Action/Operator/SendTriggerToSecondaryActionBuffOperatorAtomic.h"

#include "Core/Math/Vector3.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"

WorldActionResult SendTriggerToSecondaryActionBuffOperatorAtomic::Apply(const WorldActionParams& params,
                                                                        Entity* primary, Entity*, float, float,
                                                                        float) const
{
    // The lookup may find no buff, in which case the trigger is dropped.
    Entity* buff = WorldActionLookups::SecondaryActionBuff(params.sourceAbility);
    if (buff != nullptr)
        buff->IBuff()->TriggerSecondaryActionTriggerReceived(primary, Vector3());
    return WorldActionResult();
}

void SendTriggerToSecondaryActionBuffOperatorAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                                   WorldActionProperty property) const
{
    // There is no value to report, so found alone tells the caller that the action contains such a
    // trigger.
    if (property == WorldActionProperty::SecondaryActionTrigger)
        query.found = true;
}

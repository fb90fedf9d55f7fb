/*
 * Forwards the point to the buff that awaits the source ability's secondary action. It has no data
 * of its own; the receiver is looked up from the params each time Apply runs.
 */
#include "Game/World/Action/Point/SendTriggerToSecondaryActionBuffPointOperatorAtomic.h"

#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"

WorldActionResult SendTriggerToSecondaryActionBuffPointOperatorAtomic::Apply(const WorldActionParams& params,
                                                                             const Vector3& point, Entity*, float,
                                                                             float) const
{
    Entity* buff = WorldActionLookups::SecondaryActionBuff(params.sourceAbility);
    // No such buff is a normal outcome, and the trigger is then dropped.
    if (buff != nullptr)
        buff->IBuff()->TriggerSecondaryActionTriggerReceived(nullptr, point);
    return WorldActionResult();
}

void SendTriggerToSecondaryActionBuffPointOperatorAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                                        WorldActionProperty property) const
{
    // The answer is found alone, with no value: it tells the asker that this operator sends the
    // trigger.
    if (property == WorldActionProperty::SecondaryActionTrigger)
        query.found = true;
}

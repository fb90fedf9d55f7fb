/*
 * Looks up one buff through the source ability and signals it with a null entity and a zero
 * vector, so the receiver learns no more than that the trigger came. If the lookup yields null,
 * nothing is sent.
 */
#include "Game/World/Action/SendTriggerToSecondaryActionBuffAtomic.h"

#include "Core/Math/Vector3.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"

WorldActionResult SendTriggerToSecondaryActionBuffAtomic::Execute(const WorldActionParams& params)
{
    Entity* buff = WorldActionLookups::SecondaryActionBuff(params.sourceAbility);
    if (buff != nullptr)
        buff->IBuff()->TriggerSecondaryActionTriggerReceived(nullptr, Vector3(0.0f, 0.0f, 0.0f));
    return WorldActionResult();
}

void SendTriggerToSecondaryActionBuffAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                           WorldActionProperty property, const void*) const
{
    // Sets the flag alone: the answer is a plain yes without a value.
    if (property == WorldActionProperty::SecondaryActionTrigger)
        query.found = true;
}

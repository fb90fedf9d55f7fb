/*
 * Raises an explicit trigger on the buffs of the entity the operator is applied to. The label and
 * the value type come from data; Apply resolves the value when it runs and passes it on with the
 * point.
 */
#include "Game/World/Action/Point/SendExplicitTriggerToSecondaryEntityPointOperatorAtomic.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

void SendExplicitTriggerToSecondaryEntityPointOperatorAtomic::Read(Archive& archive)
{
    archive.ReadStringOrEmpty("eventLabel", eventLabel.GetBuffer(), kLabelCapacity);
    ReadEnum(archive, "eventValue", eventValue);
}

void SendExplicitTriggerToSecondaryEntityPointOperatorAtomic::Write(Archive& archive)
{
    archive.WriteString("eventLabel", eventLabel, kLabelCapacity);
    WriteEnum(archive, "eventValue", eventValue);
}

WorldActionResult SendExplicitTriggerToSecondaryEntityPointOperatorAtomic::Apply(const WorldActionParams& params,
                                                                                 const Vector3& point, Entity* entity,
                                                                                 float, float) const
{
    // An entity that is not a unit has no buffs to hear the trigger, so it ends up in the same
    // early return as a null one.
    IUnit* unit = entity != nullptr ? entity->IUnit() : nullptr;
    if (unit == nullptr)
        return WorldActionResult();
    // Resolved without entities, so the value does not depend on who receives the trigger.
    const float value = params.GetValue(eventValue, nullptr, nullptr);
    unit->buffs.TriggerExplicitTriggerEvent(eventLabel.GetBuffer(), value, nullptr, point);
    return WorldActionResult();
}

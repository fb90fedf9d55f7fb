/*
 * Sends a labelled event to the buffs of the secondary unit, with a value and a target both
 * resolved from the action's params. The primary receives nothing itself, but serves in resolving
 * the value and the target.
 */
#include "Game/World/Action/Operator/SendExplicitTriggerToSecondaryEntityOperatorAtomic.h"

#include "Core/Math/Vector3.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"

void SendExplicitTriggerToSecondaryEntityOperatorAtomic::Read(Archive& archive)
{
    // The capacity of 257 leaves room for 256 characters and the terminator. Field names here must
    // match those in Write, or saved data is not found again.
    archive.ReadStringOrEmpty("eventLabel", eventLabel.GetBuffer(), kLabelCapacity);
    ReadEnum(archive, "eventTargetActor", eventTargetActor);
    ReadEnum(archive, "eventValue", eventValue);
}

void SendExplicitTriggerToSecondaryEntityOperatorAtomic::Write(Archive& archive)
{
    archive.WriteString("eventLabel", eventLabel, kLabelCapacity);
    WriteEnum(archive, "eventTargetActor", eventTargetActor);
    WriteEnum(archive, "eventValue", eventValue);
}

WorldActionResult SendExplicitTriggerToSecondaryEntityOperatorAtomic::Apply(const WorldActionParams& params,
                                                                            Entity* primary, Entity* secondary, float,
                                                                            float delayTime, float travelTime) const
{
    // The receiver is the secondary, unlike in most operators, which act on the primary.
    IUnit* unit = OperatorTargets::UnitOf(secondary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    const float value = params.GetValue(eventValue, primary, secondary);
    Entity* target = params.GetActorEntity(eventTargetActor, primary, secondary);
    // The actor may resolve to no entity; the event is then dropped, so the buffs get a target
    // whenever they are triggered.
    if (target != nullptr)
        unit->buffs.TriggerExplicitTriggerEvent(eventLabel.GetBuffer(), value, target, Vector3());
    return WorldActionResult();
}

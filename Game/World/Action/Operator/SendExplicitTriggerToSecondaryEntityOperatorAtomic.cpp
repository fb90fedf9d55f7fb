#include "Game/World/Action/Operator/SendExplicitTriggerToSecondaryEntityOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Vector3.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SendExplicitTriggerToSecondaryEntityOperatorAtomic)

template <typename Io>
void SendExplicitTriggerToSecondaryEntityOperatorAtomic::Visit(Io& io)
{
    io.String("eventLabel", eventLabel.GetBuffer(), kLabelCapacity);
    io.Enum("eventTargetActor", eventTargetActor);
    io.Enum("eventValue", eventValue);
}

WorldActionResult SendExplicitTriggerToSecondaryEntityOperatorAtomic::Apply(const WorldActionParams& params,
                                                                            Entity* primary, Entity* secondary, float,
                                                                            float delayTime, float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(secondary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    const float value = params.GetValue(eventValue, primary, secondary);
    Entity* target = params.GetActorEntity(eventTargetActor, primary, secondary);
    if (target != nullptr)
        unit->buffs.TriggerExplicitTriggerEvent(eventLabel.GetBuffer(), value, target, Vector3());
    return WorldActionResult();
}

#include "Game/World/Action/Point/SendExplicitTriggerToSecondaryEntityPointOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SendExplicitTriggerToSecondaryEntityPointOperatorAtomic)

template <typename Io>
void SendExplicitTriggerToSecondaryEntityPointOperatorAtomic::Visit(Io& io)
{
    io.String("eventLabel", eventLabel.GetBuffer(), kLabelCapacity);
    io.Enum("eventValue", eventValue);
}

WorldActionResult SendExplicitTriggerToSecondaryEntityPointOperatorAtomic::Apply(const WorldActionParams& params,
                                                                                 const Vector3& point, Entity* entity,
                                                                                 float, float) const
{
    IUnit* unit = entity != nullptr ? entity->IUnit() : nullptr;
    if (unit == nullptr)
        return WorldActionResult();
    const float value = params.GetValue(eventValue, nullptr, nullptr);
    unit->buffs.TriggerExplicitTriggerEvent(eventLabel.GetBuffer(), value, nullptr, point);
    return WorldActionResult();
}

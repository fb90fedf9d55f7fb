#include "Game/World/Action/Point/ChangeBuffFloatValuePointOperatorAtomic.h"

#include "Game/World/Action/WorldActionParams.h"

void ChangeBuffFloatValuePointOperatorAtomic::Read(Archive& archive)
{
    change.Read(archive);
}

void ChangeBuffFloatValuePointOperatorAtomic::Write(Archive& archive)
{
    change.Write(archive);
}

WorldActionResult ChangeBuffFloatValuePointOperatorAtomic::Apply(const WorldActionParams& params, const Vector3&,
                                                                 Entity* entity, float, float) const
{
    change.Apply(params, params.buff, entity, entity);
    return WorldActionResult();
}

void ChangeBuffFloatValuePointOperatorAtomic::ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const
{
    change.ValidateForTriggerEvent("ChangeBuffFloatValueOperatorAtomic", triggerEvent, def);
}

#include "Game/World/Action/Operator/ChangeBuffFloatValueOperatorAtomic.h"

#include "Game/World/Action/WorldActionParams.h"

void ChangeBuffFloatValueOperatorAtomic::Read(Archive& archive)
{
    change.Read(archive);
}

void ChangeBuffFloatValueOperatorAtomic::Write(Archive& archive)
{
    change.Write(archive);
}

WorldActionResult ChangeBuffFloatValueOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                            Entity* secondary, float, float delayTime,
                                                            float travelTime) const
{
    AssertActsNow(delayTime, travelTime);
    // The operands take the other party first: the steps read the one who reached this unit.
    change.Apply(params, params.buff, secondary, primary);
    return WorldActionResult();
}

void ChangeBuffFloatValueOperatorAtomic::ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const
{
    change.ValidateForTriggerEvent("ChangeBuffFloatValueOperatorAtomic", triggerEvent, def);
}

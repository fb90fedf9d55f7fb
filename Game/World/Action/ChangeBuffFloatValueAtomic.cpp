#include "Game/World/Action/ChangeBuffFloatValueAtomic.h"

#include "Game/World/Action/WorldActionParams.h"

void ChangeBuffFloatValueAtomic::Read(Archive& archive)
{
    change.Read(archive);
}

void ChangeBuffFloatValueAtomic::Write(Archive& archive)
{
    change.Write(archive);
}

WorldActionResult ChangeBuffFloatValueAtomic::Execute(const WorldActionParams& params)
{
    change.Apply(params, params.buff, nullptr, nullptr);
    return WorldActionResult();
}

void ChangeBuffFloatValueAtomic::ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const
{
    change.ValidateForTriggerEvent("ChangeBuffFloatValueAtomic", triggerEvent, def);
}

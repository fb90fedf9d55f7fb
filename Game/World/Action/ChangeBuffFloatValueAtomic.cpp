/*
 * Hands the running buff to the shared float value change, both when executing and when
 * validating.
 */
#include "Game/World/Action/ChangeBuffFloatValueAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeBuffFloatValueAtomic)

template <typename Io>
void ChangeBuffFloatValueAtomic::Visit(Io& io)
{
    io.Inline(change);
}

WorldActionResult ChangeBuffFloatValueAtomic::Execute(const WorldActionParams& params)
{
    // No guard is needed for a missing or inactive buff, since Apply returns early for those.
    change.Apply(params, params.buff, nullptr, nullptr);
    return WorldActionResult();
}

void ChangeBuffFloatValueAtomic::ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const
{
    change.ValidateForTriggerEvent("ChangeBuffFloatValueAtomic", triggerEvent, def);
}

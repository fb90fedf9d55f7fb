/*
 * Lets an action change a float value of the running buff as a point operator. One embedded change
 * record holds the fields and does the work of serializing, applying and validating, and the point
 * and times are ignored.
 */
#include "Game/World/Action/Point/ChangeBuffFloatValuePointOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeBuffFloatValuePointOperatorAtomic)

template <typename Io>
void ChangeBuffFloatValuePointOperatorAtomic::Visit(Io& io)
{
    io.Inline(change);
}

WorldActionResult ChangeBuffFloatValuePointOperatorAtomic::Apply(const WorldActionParams& params, const Vector3&,
                                                                 Entity* entity, float, float) const
{
    // One entity is at hand here, so it fills both entity arguments.
    change.Apply(params, params.buff, entity, entity);
    return WorldActionResult();
}

void ChangeBuffFloatValuePointOperatorAtomic::ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const
{
    change.ValidateForTriggerEvent("ChangeBuffFloatValueOperatorAtomic", triggerEvent, def);
}

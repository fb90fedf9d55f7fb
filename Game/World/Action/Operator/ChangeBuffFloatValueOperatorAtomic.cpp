/*
 * Runs a stored list of arithmetic steps on one float value of the running buff. The change member
 * holds the fields, does the arithmetic and checks the trigger event; this operator supplies the
 * buff and the two parties.
 */
#include "Game/World/Action/Operator/ChangeBuffFloatValueOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeBuffFloatValueOperatorAtomic)

template <typename Io>
void ChangeBuffFloatValueOperatorAtomic::Visit(Io& io)
{
    // Inline places the change's fields directly among the operator's own, not under a key of
    // their own.
    io.Inline(change);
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

// Passes the trigger event on, since whether the change is allowed depends on the event that would
// run it.
void ChangeBuffFloatValueOperatorAtomic::ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const
{
    change.ValidateForTriggerEvent("ChangeBuffFloatValueOperatorAtomic", triggerEvent, def);
}

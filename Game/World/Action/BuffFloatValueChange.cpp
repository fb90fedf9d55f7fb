/*
 * Runs a buff's float value through a list of operations and stores the outcome, for several
 * actions that differ in which buff they pass. A separate check at validation finds an action that
 * would trigger itself through the event its own change fires.
 */
#include "Game/World/Action/BuffFloatValueChange.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(BuffFloatValueChange)

template <typename Io>
void BuffFloatValueChange::Visit(Io& io)
{
    io.Int("index", index);
    io.Inline(operations);
}

void BuffFloatValueChange::Apply(const WorldActionParams& params, Entity* buff, Entity* primary,
                                 Entity* secondary) const
{
    // Callers may pass a parent that does not exist, so null is a quiet no-op, as is a buff that
    // is no longer active.
    if (buff == nullptr || buff->IBuff() == nullptr || !buff->IBuff()->IsActive())
        return;
    IBuff& part = *buff->IBuff();
    part.SetBuffFloatValue(index, operations.Evaluate(params, part.BuffFloatValue(index), primary, secondary));
}

void BuffFloatValueChange::ValidateForTriggerEvent(const char* atomicName, int32_t triggerEvent,
                                                   const EntityDef& def) const
{
    // The position in the table is the value's index, so the order must stay 0, 1, 2.
    static const BuffActionTriggerEvent kChangedEvents[] = {BuffActionTriggerEvent::OnBuffFloatValue0Changed,
                                                            BuffActionTriggerEvent::OnBuffFloatValue1Changed,
                                                            BuffActionTriggerEvent::OnBuffFloatValue2Changed};
    // The bounds are tested before the table is read. Index 1 under OnBuffFloatValue1Changed goes
    // on to the report, while index 1 under OnBuffFloatValue2Changed returns here.
    if (index < 0 || index > 2 || triggerEvent != static_cast<int32_t>(kChangedEvents[index]))
        return;
    REPORT_ERROR("Cannot use %s with index %d in response to OnBuffFloatValue%dChanged (infinite loop)\nContext: %s",
                 atomicName, index, index, def.entityDefId.GetName());
}

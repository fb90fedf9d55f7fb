/*
 * Compares the params' physics stop type with the archived one, without looking at either entity.
 */
#include "Game/World/Action/Constraint/EventPhysicsHasStopTypeConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(EventPhysicsHasStopTypeConstraintAtomic)

template <typename Io>
void EventPhysicsHasStopTypeConstraintAtomic::Visit(Io& io)
{
    io.Enum("stopType", stopType);
}

bool EventPhysicsHasStopTypeConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    // Only the stop type is tested; pairing it with an event type takes an And.
    return params.eventPhysicsStopType == stopType;
}

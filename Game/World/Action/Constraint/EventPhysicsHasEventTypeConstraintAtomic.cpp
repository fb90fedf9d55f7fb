/*
 * Compares the params' physics event type with the archived one, without looking at either entity.
 */
#include "Game/World/Action/Constraint/EventPhysicsHasEventTypeConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(EventPhysicsHasEventTypeConstraintAtomic)

template <typename Io>
void EventPhysicsHasEventTypeConstraintAtomic::Visit(Io& io)
{
    io.Enum("eventType", eventType);
}

bool EventPhysicsHasEventTypeConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    // Plain equality, so an eventType left Invalid matches params whose type is Invalid too.
    return params.eventPhysicsType == eventType;
}

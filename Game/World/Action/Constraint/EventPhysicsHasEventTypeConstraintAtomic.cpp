#include "Game/World/Action/Constraint/EventPhysicsHasEventTypeConstraintAtomic.h"

#include "Game/World/Action/WorldActionParams.h"

void EventPhysicsHasEventTypeConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "eventType", eventType);
}

void EventPhysicsHasEventTypeConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "eventType", eventType);
}

bool EventPhysicsHasEventTypeConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    return params.eventPhysicsType == eventType;
}

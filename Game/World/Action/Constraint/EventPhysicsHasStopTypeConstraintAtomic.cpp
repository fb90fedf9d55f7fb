#include "Game/World/Action/Constraint/EventPhysicsHasStopTypeConstraintAtomic.h"

#include "Game/World/Action/WorldActionParams.h"

void EventPhysicsHasStopTypeConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "stopType", stopType);
}

void EventPhysicsHasStopTypeConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "stopType", stopType);
}

bool EventPhysicsHasStopTypeConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    return params.eventPhysicsStopType == stopType;
}

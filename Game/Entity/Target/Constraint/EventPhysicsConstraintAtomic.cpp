#include "Game/Entity/Target/Constraint/EventPhysicsConstraintAtomic.h"

void EventPhysicsConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "eventPhysicsType", eventPhysicsType);
}

void EventPhysicsConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "eventPhysicsType", eventPhysicsType);
}

TargetConstraintResult EventPhysicsConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity,
                                                                 Entity*) const
{
    return UnitPartMissing(primaryEntity, InputFeedbackId::TargetConstraintFailedHasHasEventPhysics);
}

#include "Game/Entity/Target/Constraint/EventPhysicsConstraintAtomic.h"

#include "Game/Entity/Unit/IUnit.h"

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
    const IUnit* unit = TargetUnit(primaryEntity);
    if (unit == nullptr)
        return Answer(false, InputFeedbackId::TargetConstraintFailedHasHasEventPhysics);
    const UnitEventPhysics& physics = unit->eventPhysics;
    const UnitEventPhysicsEventType current =
        physics.IsActive() ? physics.GetParams().eventType : UnitEventPhysicsEventType::Invalid;
    return Answer(current == eventPhysicsType, InputFeedbackId::TargetConstraintFailedHasHasEventPhysics);
}

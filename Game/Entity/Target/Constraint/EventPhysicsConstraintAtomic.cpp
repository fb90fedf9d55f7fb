/*
 * Compares the type of the candidate's running event physics with the configured one, giving the
 * same feedback for each refusal.
 */
#include "Game/Entity/Target/Constraint/EventPhysicsConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"

DEFINE_READ_WRITE_THROUGH_VISIT(EventPhysicsConstraintAtomic)

template <typename Io>
void EventPhysicsConstraintAtomic::Visit(Io& io)
{
    io.Enum("eventPhysicsType", eventPhysicsType);
}

TargetConstraintResult EventPhysicsConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity,
                                                                 Entity*) const
{
    const IUnit* unit = TargetUnit(primaryEntity);
    if (unit == nullptr)
        return Answer(false, InputFeedbackId::TargetConstraintFailedHasHasEventPhysics);
    const UnitEventPhysics& physics = unit->eventPhysics;
    // The params are read only while the physics is active; otherwise Invalid stands in. A
    // constraint left at its default of Invalid is thus satisfied by a unit with no event physics
    // running.
    const UnitEventPhysicsEventType current =
        physics.IsActive() ? physics.GetParams().eventType : UnitEventPhysicsEventType::Invalid;
    return Answer(current == eventPhysicsType, InputFeedbackId::TargetConstraintFailedHasHasEventPhysics);
}

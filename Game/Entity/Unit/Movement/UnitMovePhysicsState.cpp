/*
 * Archives a unit's move state, sums it for the world checksum and lets go of the units it points
 * to. One Visit serves reading and writing, so the order of its calls is the layout of the
 * archive. MotionSum and PlanSum supply two of the parts that Checksum() adds up; the avoided unit
 * and the nearby-unit cache are added there, not here.
 */
#include "Game/Entity/Unit/Movement/UnitMovePhysicsState.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitMovePhysicsState)

template <typename Io>
void UnitMovePhysicsState::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    io.Vector3("previousPosition", previousPosition);
    io.Float("restoreSpeed", restoreSpeed);
    io.Vector3("velocity", velocity);
    io.Float("angularSpeed", angularSpeed);
    io.Float("angleToTarget", angleToTarget);
    io.Float("angularTimeToDestination", angularTimeToDestination);
    io.Object("currentDestination", currentDestination);
    io.Object("nextPathDestination", nextPathDestination);
    io.Object("finalDestination", finalDestination);
    io.Bool("avoidingCollision", avoidingCollision);
    io.Bool("avoidingCollisionPaused", avoidingCollisionPaused);
    io.Float("avoidCollisionStartTime", avoidCollisionStartTime);
    io.Vector3("avoidCollisionStartPosition", avoidCollisionStartPosition);
    io.Float("avoidCollisionMaxDistanceFromStartPosition", avoidCollisionMaxDistanceFromStartPosition);
    // A reference can only be resolved through a world's registry. A read without one leaves
    // avoidCollisionUnit as it was.
    if (entities != nullptr)
        io.EntityReference(*entities, "avoidCollisionUnit", &avoidCollisionUnit, EntityType::Unit);
    io.Bool("canUnitCollide", canUnitCollide);
    io.Float("nearbyUnitsCacheTime", nearbyUnitsCacheTime);
    // The clear does not depend on the registry, so a read without one ends with an empty cache,
    // not with units of the earlier state.
    if (io.IsReading())
        nearbyUnitsCache.Clear();
    if (entities != nullptr)
        io.EntityReferenceList(*entities, "nearbyUnitsCache", nearbyUnitsCache, EntityType::Unit);
    io.Bool("isTurning", isTurning);
    io.EnumNumber("doneLinearState", doneLinearState);
    io.EnumNumber("doneAngularState", doneAngularState);
}

// Covers the values compared as the motion block. A value that changes without being part of that
// block would not make the kept sum be formed again.
uint32_t UnitMovePhysicsState::MotionSum() const
{
    return ElementChecksum(previousPosition) + ElementChecksum(velocity) + ElementChecksum(angularSpeed) +
           ElementChecksum(angleToTarget) + ElementChecksum(angularTimeToDestination) + ElementChecksum(isTurning);
}

// avoidCollisionUnit is left out because Checksum() adds its id on every call, outside the kept
// sum.
uint32_t UnitMovePhysicsState::PlanSum() const
{
    return ElementChecksum(restoreSpeed) + ElementChecksum(currentDestination) + ElementChecksum(nextPathDestination) +
           ElementChecksum(finalDestination) + ElementChecksum(avoidingCollision) +
           ElementChecksum(avoidingCollisionPaused) + ElementChecksum(avoidCollisionStartTime) +
           ElementChecksum(avoidCollisionStartPosition) + ElementChecksum(avoidCollisionMaxDistanceFromStartPosition) +
           ElementChecksum(canUnitCollide) + ElementChecksum(nearbyUnitsCacheTime) +
           static_cast<uint32_t>(doneLinearState) + static_cast<uint32_t>(doneAngularState);
}

// The start time, start position and largest distance keep their last values and go on counting in
// PlanSum.
void UnitMovePhysicsState::EndAvoidingCollision()
{
    avoidingCollision = false;
    avoidingCollisionPaused = false;
    avoidCollisionUnit = nullptr;
}

// Only the pointers go: avoidingCollision stays as it is, so the state may still be avoiding while
// avoidCollisionUnit is null.
void UnitMovePhysicsState::ClearReferencesTo(const Entity* entity)
{
    if (avoidCollisionUnit == entity)
        avoidCollisionUnit = nullptr;
    nearbyUnitsCache.TryRemove(const_cast<Entity*>(entity));
}

void UnitMovePhysicsState::ForgetUnits()
{
    avoidCollisionUnit = nullptr;
    nearbyUnitsCache.Clear();
}

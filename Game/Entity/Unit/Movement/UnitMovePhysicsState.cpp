#include "Game/Entity/Unit/Movement/UnitMovePhysicsState.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/World/Entities/WorldEntities.h"

void UnitMovePhysicsState::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    archive.ReadVector3("previousPosition", previousPosition);
    archive.ReadFloat("restoreSpeed", restoreSpeed);
    archive.ReadVector3("velocity", velocity);
    archive.ReadFloat("angularSpeed", angularSpeed);
    archive.ReadFloat("angleToTarget", angleToTarget);
    archive.ReadFloat("angularTimeToDestination", angularTimeToDestination);
    archive.ReadObject("currentDestination", currentDestination);
    archive.ReadObject("nextPathDestination", nextPathDestination);
    archive.ReadObject("finalDestination", finalDestination);
    archive.ReadBool("avoidingCollision", avoidingCollision);
    archive.ReadBool("avoidingCollisionPaused", avoidingCollisionPaused);
    archive.ReadFloat("avoidCollisionStartTime", avoidCollisionStartTime);
    archive.ReadVector3("avoidCollisionStartPosition", avoidCollisionStartPosition);
    archive.ReadFloat("avoidCollisionMaxDistanceFromStartPosition", avoidCollisionMaxDistanceFromStartPosition);
    if (entities != nullptr)
        entities->ReadEntityReference(archive, "avoidCollisionUnit", &avoidCollisionUnit, EntityType::Unit);
    archive.ReadBool("canUnitCollide", canUnitCollide);
    archive.ReadFloat("nearbyUnitsCacheTime", nearbyUnitsCacheTime);
    nearbyUnitsCache.Clear();
    if (entities != nullptr)
        entities->ReadEntityReferenceList(archive, "nearbyUnitsCache", nearbyUnitsCache, EntityType::Unit);
    archive.ReadBool("isTurning", isTurning);
    ReadEnumNumber(archive, "doneLinearState", doneLinearState);
    ReadEnumNumber(archive, "doneAngularState", doneAngularState);
}

void UnitMovePhysicsState::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    archive.WriteVector3("previousPosition", previousPosition);
    archive.WriteFloat("restoreSpeed", restoreSpeed);
    archive.WriteVector3("velocity", velocity);
    archive.WriteFloat("angularSpeed", angularSpeed);
    archive.WriteFloat("angleToTarget", angleToTarget);
    archive.WriteFloat("angularTimeToDestination", angularTimeToDestination);
    archive.WriteObject("currentDestination", currentDestination);
    archive.WriteObject("nextPathDestination", nextPathDestination);
    archive.WriteObject("finalDestination", finalDestination);
    archive.WriteBool("avoidingCollision", avoidingCollision);
    archive.WriteBool("avoidingCollisionPaused", avoidingCollisionPaused);
    archive.WriteFloat("avoidCollisionStartTime", avoidCollisionStartTime);
    archive.WriteVector3("avoidCollisionStartPosition", avoidCollisionStartPosition);
    archive.WriteFloat("avoidCollisionMaxDistanceFromStartPosition", avoidCollisionMaxDistanceFromStartPosition);
    if (entities != nullptr)
        entities->WriteEntityReference(archive, "avoidCollisionUnit", &avoidCollisionUnit);
    archive.WriteBool("canUnitCollide", canUnitCollide);
    archive.WriteFloat("nearbyUnitsCacheTime", nearbyUnitsCacheTime);
    if (entities != nullptr)
        entities->WriteEntityReferenceList(archive, "nearbyUnitsCache", nearbyUnitsCache);
    archive.WriteBool("isTurning", isTurning);
    WriteEnumNumber(archive, "doneLinearState", doneLinearState);
    WriteEnumNumber(archive, "doneAngularState", doneAngularState);
}

void UnitMovePhysicsState::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = ElementChecksum(previousPosition) + ElementChecksum(restoreSpeed) + ElementChecksum(velocity) +
                   ElementChecksum(angularSpeed) + ElementChecksum(angleToTarget) +
                   ElementChecksum(angularTimeToDestination) + ElementChecksum(currentDestination) +
                   ElementChecksum(nextPathDestination) + ElementChecksum(finalDestination);
    sum += ElementChecksum(avoidingCollision) + ElementChecksum(avoidingCollisionPaused) +
           ElementChecksum(avoidCollisionStartTime) + ElementChecksum(avoidCollisionStartPosition) +
           ElementChecksum(avoidCollisionMaxDistanceFromStartPosition) + EntityIdTerm(avoidCollisionUnit);
    sum += ElementChecksum(canUnitCollide) + ElementChecksum(nearbyUnitsCacheTime) + nearbyUnitsCache.IdChecksum() +
           ElementChecksum(isTurning) + static_cast<uint32_t>(doneLinearState) +
           static_cast<uint32_t>(doneAngularState);
    checksum = static_cast<int32_t>(sum);
}

void UnitMovePhysicsState::EndAvoidingCollision()
{
    avoidingCollision = false;
    avoidingCollisionPaused = false;
    avoidCollisionUnit = nullptr;
}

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

#include "Game/Entity/Unit/UnitEventPhysicsParams.h"

#include "Core/Type/ContainerChecksum.h"
#include "Core/Type/EnumNames.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"

namespace
{
// The registry of a world state being read or written; a record read or written on its own has none.
WorldEntities* RegistryOf(Archive& archive)
{
    return static_cast<WorldEntities*>(archive.TagPtr());
}

void ReadReference(Archive& archive, const char* key, Entity*& entity)
{
    WorldEntities* entities = RegistryOf(archive);
    if (entities != nullptr)
        entities->ReadEntityReference(archive, key, &entity, EntityType::Unit);
}

void WriteReference(Archive& archive, const char* key, Entity* const& entity)
{
    WorldEntities* entities = RegistryOf(archive);
    if (entities != nullptr)
        entities->WriteEntityReference(archive, key, &entity);
}
} // namespace

UnitEventPhysicsParams UnitEventPhysicsParams::Make(UnitEventPhysicsEventType eventType, Entity* source,
                                                    int32_t sourceBuffId)
{
    UnitEventPhysicsParams params;
    params.eventType = eventType;
    params.physicsSourceUnit = source;
    params.sourceBuffId = sourceBuffId;
    return params;
}

UnitEventPhysicsParams UnitEventPhysicsParams::Jump(Entity* source, int32_t sourceBuffId, float startDelay,
                                                    float stopDelay, const Vector3& stopPosition, float speed,
                                                    float height, UnitEventPhysicsDisjoinType disjoinType)
{
    UnitEventPhysicsParams params = Make(UnitEventPhysicsEventType::Jump, source, sourceBuffId);
    params.startDelay = startDelay;
    params.stopDelay = stopDelay;
    params.stopPosition = stopPosition;
    params.speed = speed;
    params.height = height;
    params.otherEventPhysicsDisjoinType = disjoinType;
    params.collisionType = UnitEventPhysicsCollisionType::Standard;
    params.collideWithType = UnitEventPhysicsCollideWithType::SkillShotsOnly;
    params.facingType = UnitEventPhysicsFacingType::InTravelDirection;
    return params;
}

UnitEventPhysicsParams UnitEventPhysicsParams::Knockback(Entity* source, int32_t sourceBuffId, float stopDelay,
                                                         const Vector3& startDirection, float speed, float height,
                                                         float distance, UnitEventPhysicsFacingType facingType,
                                                         bool doesStopOnInvalidGround, int32_t animationStateOverride,
                                                         bool scaleRecoveryAnimationOverStopDelay,
                                                         UnitEventPhysicsDisjoinType disjoinType)
{
    UnitEventPhysicsParams params = Make(UnitEventPhysicsEventType::Knockback, source, sourceBuffId);
    params.stopDelay = stopDelay;
    params.startDirection = startDirection;
    params.speed = speed;
    params.height = height;
    params.distance = distance;
    params.facingType = facingType;
    params.doesStopOnNavMeshOrNonTerrainSurfaceCollision = doesStopOnInvalidGround;
    params.animationStateOverride = animationStateOverride;
    params.scaleRecoveryAnimationOverStopDelay = scaleRecoveryAnimationOverStopDelay;
    params.otherEventPhysicsDisjoinType = disjoinType;
    params.collisionType = UnitEventPhysicsCollisionType::Standard;
    params.collideWithType = UnitEventPhysicsCollideWithType::Standard;
    params.stopAbilityUseLevel = 1;
    return params;
}

UnitEventPhysicsParams UnitEventPhysicsParams::TravelInDirection(
    Entity* source, int32_t sourceBuffId, float startDelay, const Vector3& startDirection, float speed, float distance,
    UnitEventPhysicsCollisionType collisionType, UnitEventPhysicsCollideWithType collideWithType,
    UnitEventPhysicsFacingType facingType, bool doesStopOnInvalidGround, int32_t stopAbilityUseLevel,
    int32_t animationStateOverride, UnitEventPhysicsDisjoinType disjoinType)
{
    UnitEventPhysicsParams params = Make(UnitEventPhysicsEventType::TravelInDirection, source, sourceBuffId);
    params.startDelay = startDelay;
    params.startDirection = startDirection;
    params.speed = speed;
    params.distance = distance;
    params.collisionType = collisionType;
    params.collideWithType = collideWithType;
    params.facingType = facingType;
    params.doesStopOnNavMeshOrNonTerrainSurfaceCollision = doesStopOnInvalidGround;
    params.stopAbilityUseLevel = stopAbilityUseLevel;
    params.animationStateOverride = animationStateOverride;
    params.otherEventPhysicsDisjoinType = disjoinType;
    return params;
}

UnitEventPhysicsParams UnitEventPhysicsParams::TravelToEntity(
    Entity* source, int32_t sourceBuffId, float startDelay, Entity* targetEntity, float speed, float distance,
    float arrivalOffset, bool includeCollisionRadiusOffset, UnitEventPhysicsCollisionType collisionType,
    UnitEventPhysicsCollideWithType collideWithType, UnitEventPhysicsFacingType facingType, int32_t stopAbilityUseLevel,
    int32_t animationStateOverride, UnitEventPhysicsDisjoinType disjoinType)
{
    UnitEventPhysicsParams params = Make(UnitEventPhysicsEventType::TravelToEntity, source, sourceBuffId);
    params.startDelay = startDelay;
    params.targetEntity = targetEntity;
    params.speed = speed;
    params.distance = distance;
    params.arrivalOffset = arrivalOffset;
    params.includeCollisionRadiusOffset = includeCollisionRadiusOffset;
    params.collisionType = collisionType;
    params.collideWithType = collideWithType;
    params.facingType = facingType;
    params.stopAbilityUseLevel = stopAbilityUseLevel;
    params.animationStateOverride = animationStateOverride;
    params.otherEventPhysicsDisjoinType = disjoinType;
    return params;
}

UnitEventPhysicsParams UnitEventPhysicsParams::TravelToPoint(
    Entity* source, int32_t sourceBuffId, const Entity& unit, const Vector3& point, float speed,
    UnitEventPhysicsCollisionType collisionType, UnitEventPhysicsCollideWithType collideWithType,
    UnitEventPhysicsFacingType facingType, bool doesStopOnInvalidGround, int32_t stopAbilityUseLevel,
    int32_t animationStateOverride, UnitEventPhysicsDisjoinType disjoinType)
{
    UnitEventPhysicsParams params = Make(UnitEventPhysicsEventType::TravelToPoint, source, sourceBuffId);
    params.stopPosition = point;
    Vector3 direction = point - unit.IUnit()->basis.Basis().position;
    direction.y = 0.0f;
    params.startDirection = direction.Normalize();
    params.speed = speed;
    params.collisionType = collisionType;
    params.collideWithType = collideWithType;
    params.facingType = facingType;
    params.doesStopOnNavMeshOrNonTerrainSurfaceCollision = doesStopOnInvalidGround;
    params.stopAbilityUseLevel = stopAbilityUseLevel;
    params.animationStateOverride = animationStateOverride;
    params.otherEventPhysicsDisjoinType = disjoinType;
    return params;
}

UnitEventPhysicsParams UnitEventPhysicsParams::TravelOnHermiteCurve(
    Entity* source, int32_t sourceBuffId, const Vector3& stopPosition, const Vector3& startDirection,
    const Vector3& stopDirection, float speed, UnitEventPhysicsCollisionType collisionType,
    UnitEventPhysicsCollideWithType collideWithType, UnitEventPhysicsFacingType facingType,
    int32_t animationStateOverride, UnitEventPhysicsDisjoinType disjoinType)
{
    UnitEventPhysicsParams params = Make(UnitEventPhysicsEventType::TravelOnHermiteCurve, source, sourceBuffId);
    params.stopPosition = stopPosition;
    params.startDirection = startDirection;
    params.stopDirection = stopDirection;
    params.speed = speed;
    params.collisionType = collisionType;
    params.collideWithType = collideWithType;
    params.facingType = facingType;
    params.animationStateOverride = animationStateOverride;
    params.otherEventPhysicsDisjoinType = disjoinType;
    return params;
}

UnitEventPhysicsParams UnitEventPhysicsParams::Blink(Entity* source, int32_t sourceBuffId, float startDelay,
                                                     float stopDelay, const Vector3& stopPosition,
                                                     UnitEventPhysicsFacingType facingType,
                                                     UnitEventPhysicsDisjoinType disjoinType)
{
    UnitEventPhysicsParams params = Make(UnitEventPhysicsEventType::Blink, source, sourceBuffId);
    params.startDelay = startDelay;
    params.stopDelay = stopDelay;
    params.stopPosition = stopPosition;
    params.facingType = facingType;
    params.otherEventPhysicsDisjoinType = disjoinType;
    params.collisionType = UnitEventPhysicsCollisionType::None;
    params.collideWithType = UnitEventPhysicsCollideWithType::Invalid;
    return params;
}

void UnitEventPhysicsParams::Read(Archive& archive)
{
    *this = UnitEventPhysicsParams();
    ReadEnumNumber(archive, "eventType", eventType);
    if (eventType == UnitEventPhysicsEventType::Invalid)
        return;
    ReadReference(archive, "physicsSourceUnit", physicsSourceUnit);
    archive.ReadFloat("startDelay", startDelay);
    archive.ReadFloat("stopDelay", stopDelay);
    archive.ReadVector3("stopPosition", stopPosition);
    archive.ReadVector3("startDirection", startDirection);
    archive.ReadVector3("stopDirection", stopDirection);
    archive.ReadFloat("height", height);
    archive.ReadFloat("speed", speed);
    archive.ReadFloat("distance", distance);
    archive.ReadFloat("arrivalOffset", arrivalOffset);
    archive.ReadBool("includeCollisionRadiusOffset", includeCollisionRadiusOffset);
    ReadEnumNumber(archive, "collisionType", collisionType);
    ReadEnumNumber(archive, "collideWithType", collideWithType);
    archive.ReadBool("doesStopOnNavMeshOrNonTerrainSurfaceCollision", doesStopOnNavMeshOrNonTerrainSurfaceCollision);
    ReadReference(archive, "parent", parent);
    ReadEnumNumber(archive, "mimicType", mimicType);
    ReadReference(archive, "targetEntity", targetEntity);
    archive.ReadInt("animationStateOverride", animationStateOverride);
    if (animationStateOverride < -1 || animationStateOverride > kMaxAnimationStateOverride)
    {
        archive.ReportErrorFormat("%s out of range. %d read but only -1 to %d allowed.", "animationStateOverride",
                                  animationStateOverride, kMaxAnimationStateOverride);
        animationStateOverride = -1;
    }
    archive.ReadBool("scaleRecoveryAnimationOverStopDelay", scaleRecoveryAnimationOverStopDelay);
    ReadEnum(archive, "facingType", facingType);
    archive.ReadInt("stopAbilityUseLevel", stopAbilityUseLevel);
    ReadEnum(archive, "otherEventPhysicsDisjoinType", otherEventPhysicsDisjoinType);
    archive.ReadInt("sourceBuffId", sourceBuffId);
}

void UnitEventPhysicsParams::Write(Archive& archive)
{
    WriteEnumNumber(archive, "eventType", eventType);
    if (eventType == UnitEventPhysicsEventType::Invalid)
        return;
    WriteReference(archive, "physicsSourceUnit", physicsSourceUnit);
    archive.WriteFloat("startDelay", startDelay);
    archive.WriteFloat("stopDelay", stopDelay);
    archive.WriteVector3("stopPosition", stopPosition);
    archive.WriteVector3("startDirection", startDirection);
    archive.WriteVector3("stopDirection", stopDirection);
    archive.WriteFloat("height", height);
    archive.WriteFloat("speed", speed);
    archive.WriteFloat("distance", distance);
    archive.WriteFloat("arrivalOffset", arrivalOffset);
    archive.WriteBool("includeCollisionRadiusOffset", includeCollisionRadiusOffset);
    WriteEnumNumber(archive, "collisionType", collisionType);
    WriteEnumNumber(archive, "collideWithType", collideWithType);
    archive.WriteBool("doesStopOnNavMeshOrNonTerrainSurfaceCollision", doesStopOnNavMeshOrNonTerrainSurfaceCollision);
    WriteReference(archive, "parent", parent);
    WriteEnumNumber(archive, "mimicType", mimicType);
    WriteReference(archive, "targetEntity", targetEntity);
    archive.WriteInt("animationStateOverride", animationStateOverride);
    archive.WriteBool("scaleRecoveryAnimationOverStopDelay", scaleRecoveryAnimationOverStopDelay);
    WriteEnum(archive, "facingType", facingType);
    archive.WriteInt("stopAbilityUseLevel", stopAbilityUseLevel);
    WriteEnum(archive, "otherEventPhysicsDisjoinType", otherEventPhysicsDisjoinType);
    archive.WriteInt("sourceBuffId", sourceBuffId);
}

void UnitEventPhysicsParams::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = static_cast<uint32_t>(eventType) + EntityIdTerm(physicsSourceUnit) + ElementChecksum(startDelay) +
                   ElementChecksum(stopDelay) + ElementChecksum(stopPosition) + ElementChecksum(startDirection) +
                   ElementChecksum(stopDirection) + ElementChecksum(height) + ElementChecksum(speed) +
                   ElementChecksum(distance) + ElementChecksum(arrivalOffset) +
                   ElementChecksum(includeCollisionRadiusOffset);
    sum += static_cast<uint32_t>(collisionType) + static_cast<uint32_t>(collideWithType) +
           ElementChecksum(doesStopOnNavMeshOrNonTerrainSurfaceCollision) + EntityIdTerm(parent) +
           static_cast<uint32_t>(mimicType) + EntityIdTerm(targetEntity) + ElementChecksum(animationStateOverride) +
           ElementChecksum(scaleRecoveryAnimationOverStopDelay) + static_cast<uint32_t>(facingType) +
           ElementChecksum(stopAbilityUseLevel) + static_cast<uint32_t>(otherEventPhysicsDisjoinType) +
           ElementChecksum(sourceBuffId);
    checksum = static_cast<int32_t>(sum);
}

void UnitEventPhysicsParams::ClearReferencesTo(const Entity* entity)
{
    for (Entity** reference : {&physicsSourceUnit, &parent, &targetEntity})
    {
        if (*reference == entity)
            *reference = nullptr;
    }
}

/*
 * Builds, saves, sums and cleans up the record that describes one event physics request. Each
 * factory starts from Make, which stamps the kind, source and buff id on a default record, and
 * then sets just the fields its kind takes; the rest keep their header defaults. Visit is the one
 * field list for both reading and writing, and it sends entity pointers through the registry
 * attached to the archive. GetChecksum and ClearReferencesTo keep field lists of their own, so a
 * new field has to be added to Visit and GetChecksum, and a new entity pointer to
 * ClearReferencesTo as well.
 */
#include "Game/Entity/Unit/UnitEventPhysicsParams.h"

#include "Core/Type/ContainerChecksum.h"
#include "Core/Type/EnumNames.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

namespace
{
// The registry of a world state being read or written; a record read or written on its own has none.
WorldEntities* RegistryOf(Archive& archive)
{
    // The cast is unchecked: an archive that reaches this code must carry either a WorldEntities
    // or null as its tag, because any other object would be used as a registry.
    return static_cast<WorldEntities*>(archive.TagPtr());
}

// The type of io picks between this overload and the writing one. Without a registry the field is
// left as it is, which means null, since Visit has reset the record before it gets here.
void VisitReference(GameFieldReader& io, const char* key, Entity*& entity)
{
    WorldEntities* entities = RegistryOf(io.archive);
    if (entities != nullptr)
        entities->ReadEntityReference(io.archive, key, &entity, EntityType::Unit);
}

// Without a registry not even the key is written. The pointer is taken by const reference so that
// the registry gets the address of the record's own field, as it does when reading.
void VisitReference(GameFieldWriter& io, const char* key, Entity* const& entity)
{
    WorldEntities* entities = RegistryOf(io.archive);
    if (entities != nullptr)
        entities->WriteEntityReference(io.archive, key, &entity);
}
} // namespace

// The common start of the factories. What a factory leaves alone keeps its default: -1 for
// animationStateOverride and stopAbilityUseLevel, true for scaleRecoveryAnimationOverStopDelay,
// Invalid for the enums and null for the other entities. No factory here sets parent or mimicType,
// so a kind that needs them must have them filled in on the returned record.
UnitEventPhysicsParams UnitEventPhysicsParams::Make(UnitEventPhysicsEventType eventType, Entity* source,
                                                    int32_t sourceBuffId)
{
    UnitEventPhysicsParams params;
    params.eventType = eventType;
    params.physicsSourceUnit = source;
    params.sourceBuffId = sourceBuffId;
    return params;
}

// A jump is given by its end point and height, so startDirection and distance stay at their
// defaults. The collision and facing choices are the same for every jump and are not offered to
// the caller.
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

// Has a stopDelay but no startDelay, which stays 0. The movement is given by direction and
// distance, so stopPosition is not filled in.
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
    // Fixed for every knockback, where other kinds take the level from the caller or keep the
    // default of -1.
    params.stopAbilityUseLevel = 1;
    return params;
}

// Leaves nearly every choice to the caller. There is no end point: stopPosition keeps its default,
// and the reach is given by startDirection and distance. The direction is stored as passed,
// without being normalized here.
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

// Stores the target as a pointer and not its position, so the record holds no end point or
// direction. The pointer is not owned: ClearReferencesTo has to run for the target when it is
// released, after which targetEntity is null while eventType still says TravelToEntity. This kind
// has no parameter for stopping on invalid ground, and that flag stays false.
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

// Works out startDirection once, from where the unit stands at the time of the call; it does not
// follow later movement of the unit. The result of IUnit() is dereferenced unchecked, so the
// entity passed in has to be a unit. No startDelay or distance is set, and both stay 0.
UnitEventPhysicsParams UnitEventPhysicsParams::TravelToPoint(
    Entity* source, int32_t sourceBuffId, const Entity& unit, const Vector3& point, float speed,
    UnitEventPhysicsCollisionType collisionType, UnitEventPhysicsCollideWithType collideWithType,
    UnitEventPhysicsFacingType facingType, bool doesStopOnInvalidGround, int32_t stopAbilityUseLevel,
    int32_t animationStateOverride, UnitEventPhysicsDisjoinType disjoinType)
{
    UnitEventPhysicsParams params = Make(UnitEventPhysicsEventType::TravelToPoint, source, sourceBuffId);
    params.stopPosition = point;
    Vector3 direction = point - unit.IUnit()->basis.Basis().position;
    // The height has to go before Normalize, or a difference in height would shorten the
    // horizontal part. From (1, 5, 2) to (4, 0, 6) the difference is (3, -5, 4), flattened to (3,
    // 0, 4) with length 5, which gives (0.6, 0, 0.8). stopPosition still keeps the height of the
    // point.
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

// The only factory that sets stopDirection, since a Hermite curve is defined by both end points
// and the tangents there. Both directions are stored as passed, length included.
// stopAbilityUseLevel is not a parameter and stays -1.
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

// Sets no speed, distance or direction: the record holds only the place to appear at and the
// delays around it.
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
    // None is an explicit choice here and differs from Invalid, the value a record has before
    // anyone sets collisionType.
    params.collisionType = UnitEventPhysicsCollisionType::None;
    params.collideWithType = UnitEventPhysicsCollideWithType::Invalid;
    return params;
}

// Defines Read and Write by way of Visit, with the GameFieldReader and GameFieldWriter that the
// VisitReference overloads expect.
DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitEventPhysicsParams)

template <typename Io>
void UnitEventPhysicsParams::Visit(Io& io)
{
    // A record may be read over one already in use. Without the reset, the early return below
    // would leave the old delays and pointers behind an Invalid type, and a read without a
    // registry would keep the old entities. When writing, the same reset would wipe the record
    // about to be saved, hence the test.
    if (io.IsReading())
        *this = UnitEventPhysicsParams();
    io.EnumNumber("eventType", eventType);
    // Applies in both directions, so reader and writer agree that no further keys follow an
    // Invalid type.
    if (eventType == UnitEventPhysicsEventType::Invalid)
        return;
    VisitReference(io, "physicsSourceUnit", physicsSourceUnit);
    io.Float("startDelay", startDelay);
    io.Float("stopDelay", stopDelay);
    io.Vector3("stopPosition", stopPosition);
    io.Vector3("startDirection", startDirection);
    io.Vector3("stopDirection", stopDirection);
    io.Float("height", height);
    io.Float("speed", speed);
    io.Float("distance", distance);
    io.Float("arrivalOffset", arrivalOffset);
    io.Bool("includeCollisionRadiusOffset", includeCollisionRadiusOffset);
    io.EnumNumber("collisionType", collisionType);
    io.EnumNumber("collideWithType", collideWithType);
    io.Bool("doesStopOnNavMeshOrNonTerrainSurfaceCollision", doesStopOnNavMeshOrNonTerrainSurfaceCollision);
    VisitReference(io, "parent", parent);
    io.EnumNumber("mimicType", mimicType);
    VisitReference(io, "targetEntity", targetEntity);
    io.Int("animationStateOverride", animationStateOverride);
    // Only values from an archive are checked; the factories store theirs unchecked. A read value
    // of 23 is reported and becomes -1, the default, while -1 and 22 pass. The report comes before
    // the assignment so that it shows the value that was read.
    if (io.IsReading() && (animationStateOverride < -1 || animationStateOverride > kMaxAnimationStateOverride))
    {
        io.archive.ReportErrorFormat("%s out of range. %d read but only -1 to %d allowed.", "animationStateOverride",
                                     animationStateOverride, kMaxAnimationStateOverride);
        animationStateOverride = -1;
    }
    io.Bool("scaleRecoveryAnimationOverStopDelay", scaleRecoveryAnimationOverStopDelay);
    io.Enum("facingType", facingType);
    io.Int("stopAbilityUseLevel", stopAbilityUseLevel);
    io.Enum("otherEventPhysicsDisjoinType", otherEventPhysicsDisjoinType);
    io.Int("sourceBuffId", sourceBuffId);
}

// Replaces whatever checksum held instead of adding to it. Entities count through EntityIdTerm and
// not through their pointers, whose addresses would differ between two processes holding the same
// state.
void UnitEventPhysicsParams::GetChecksum(int32_t& checksum) const
{
    // Summed as unsigned, where overflow wraps around; overflow of a signed sum would be undefined
    // behavior.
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

// Compares pointers only and never looks inside the entity. The other fields stay as they are, so
// code that uses the record afterwards must expect null in any of the three.
void UnitEventPhysicsParams::ClearReferencesTo(const Entity* entity)
{
    for (Entity** reference : {&physicsSourceUnit, &parent, &targetEntity})
    {
        // The loop goes on after a match because one entity may fill several roles, such as source
        // and target at once.
        if (*reference == entity)
            *reference = nullptr;
    }
}

// What a unit's event physics is asked to do: the kind, its timing and geometry, what it collides
// with, the units it follows or heads for, and the buff whose world action started it. World
// actions fill it through the factories; the record travels with the unit's state.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Unit/UnitEventPhysicsEnums.h"

#include <cstdint>

class Entity;

class UnitEventPhysicsParams : public Archivable, public Checksummable
{
public:
    // The states of the unit's animation a physics may show meanwhile: 0 to this.
    static constexpr int32_t kMaxAnimationStateOverride = 22;

    static UnitEventPhysicsParams Jump(Entity* source, int32_t sourceBuffId, float startDelay, float stopDelay,
                                       const Vector3& stopPosition, float speed, float height,
                                       UnitEventPhysicsDisjoinType disjoinType);
    static UnitEventPhysicsParams Knockback(Entity* source, int32_t sourceBuffId, float stopDelay,
                                            const Vector3& startDirection, float speed, float height, float distance,
                                            UnitEventPhysicsFacingType facingType, bool doesStopOnInvalidGround,
                                            int32_t animationStateOverride, bool scaleRecoveryAnimationOverStopDelay,
                                            UnitEventPhysicsDisjoinType disjoinType);
    static UnitEventPhysicsParams TravelInDirection(Entity* source, int32_t sourceBuffId, float startDelay,
                                                    const Vector3& startDirection, float speed, float distance,
                                                    UnitEventPhysicsCollisionType collisionType,
                                                    UnitEventPhysicsCollideWithType collideWithType,
                                                    UnitEventPhysicsFacingType facingType, bool doesStopOnInvalidGround,
                                                    int32_t stopAbilityUseLevel, int32_t animationStateOverride,
                                                    UnitEventPhysicsDisjoinType disjoinType);
    static UnitEventPhysicsParams TravelToEntity(
        Entity* source, int32_t sourceBuffId, float startDelay, Entity* targetEntity, float speed, float distance,
        float arrivalOffset, bool includeCollisionRadiusOffset, UnitEventPhysicsCollisionType collisionType,
        UnitEventPhysicsCollideWithType collideWithType, UnitEventPhysicsFacingType facingType,
        int32_t stopAbilityUseLevel, int32_t animationStateOverride, UnitEventPhysicsDisjoinType disjoinType);
    // startDirection points from unit to the point, on the ground plane.
    static UnitEventPhysicsParams TravelToPoint(Entity* source, int32_t sourceBuffId, const Entity& unit,
                                                const Vector3& point, float speed,
                                                UnitEventPhysicsCollisionType collisionType,
                                                UnitEventPhysicsCollideWithType collideWithType,
                                                UnitEventPhysicsFacingType facingType, bool doesStopOnInvalidGround,
                                                int32_t stopAbilityUseLevel, int32_t animationStateOverride,
                                                UnitEventPhysicsDisjoinType disjoinType);
    static UnitEventPhysicsParams TravelOnHermiteCurve(
        Entity* source, int32_t sourceBuffId, const Vector3& stopPosition, const Vector3& startDirection,
        const Vector3& stopDirection, float speed, UnitEventPhysicsCollisionType collisionType,
        UnitEventPhysicsCollideWithType collideWithType, UnitEventPhysicsFacingType facingType,
        int32_t animationStateOverride, UnitEventPhysicsDisjoinType disjoinType);
    static UnitEventPhysicsParams Blink(Entity* source, int32_t sourceBuffId, float startDelay, float stopDelay,
                                        const Vector3& stopPosition, UnitEventPhysicsFacingType facingType,
                                        UnitEventPhysicsDisjoinType disjoinType);

    // Nothing but "eventType" while it is Invalid. Entity references go only through a world state's
    // registry: a record read on its own keeps none.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // A released entity is no longer referenced.
    void ClearReferencesTo(const Entity* entity);

    UnitEventPhysicsEventType eventType = UnitEventPhysicsEventType::Invalid;
    Entity* physicsSourceUnit = nullptr;
    float startDelay = 0.0f;
    float stopDelay = 0.0f;
    Vector3 stopPosition;
    Vector3 startDirection;
    Vector3 stopDirection;
    float height = 0.0f;
    // Degrees per second for an orbit.
    float speed = 0.0f;
    float distance = 0.0f;
    float arrivalOffset = 0.0f;
    bool includeCollisionRadiusOffset = false;
    UnitEventPhysicsCollisionType collisionType = UnitEventPhysicsCollisionType::Invalid;
    UnitEventPhysicsCollideWithType collideWithType = UnitEventPhysicsCollideWithType::Invalid;
    bool doesStopOnNavMeshOrNonTerrainSurfaceCollision = false;
    Entity* parent = nullptr;
    UnitEventPhysicsMimicType mimicType = UnitEventPhysicsMimicType::Invalid;
    Entity* targetEntity = nullptr;
    int32_t animationStateOverride = -1;
    bool scaleRecoveryAnimationOverStopDelay = true;
    UnitEventPhysicsFacingType facingType = UnitEventPhysicsFacingType::Invalid;
    int32_t stopAbilityUseLevel = -1;
    UnitEventPhysicsDisjoinType otherEventPhysicsDisjoinType = UnitEventPhysicsDisjoinType::Invalid;
    int32_t sourceBuffId = -1;

private:
    static UnitEventPhysicsParams Make(UnitEventPhysicsEventType eventType, Entity* source, int32_t sourceBuffId);

    template <typename Io>
    void Visit(Io& io);
};

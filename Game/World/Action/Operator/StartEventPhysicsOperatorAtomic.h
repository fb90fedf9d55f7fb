// Turns an ability's or buff's data into scripted movement of the primary unit: a levitation, jump,
// knockback, travel, curved flight, mimic, trap or blink, with the params' first spawner as its
// source and the params' buff as its source buff.
#pragma once

#include "Game/Entity/Unit/UnitAnimatorEnums.h"
#include "Game/Entity/Unit/UnitEventPhysicsEnums.h"
#include "Game/Entity/Unit/UnitEventPhysicsParams.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class StartEventPhysicsOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "eventType", then the fields of that type in its order.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // The collision pair must agree.
    void Validate(const EntityDef& def) const override;

    // The record Apply would start on primary; eventType Invalid when nothing starts.
    UnitEventPhysicsParams BuildParams(const WorldActionParams& params, Entity* primary, Entity* secondary) const;

    UnitEventPhysicsEventType eventType = UnitEventPhysicsEventType::Invalid;
    WorldActionValueType maxHeightValue = WorldActionValueType::Invalid;
    WorldActionValueType heightChangeRateValue = WorldActionValueType::Invalid;
    WorldActionVector3ValueType targetPointValue = WorldActionVector3ValueType::Invalid;
    WorldActionValueType startDelayTimeValue = WorldActionValueType::Invalid;
    WorldActionValueType endDelayTimeValue = WorldActionValueType::Invalid;
    WorldActionValueType minHeightValue = WorldActionValueType::Invalid;
    WorldActionValueType heightPerUnitDistanceValue = WorldActionValueType::Invalid;
    WorldActionValueType minSpeedValue = WorldActionValueType::Invalid;
    WorldActionValueType speedPerUnitDistanceValue = WorldActionValueType::Invalid;
    UnitEventPhysicsDisjoinType otherEventPhysicsDisjoinType = UnitEventPhysicsDisjoinType::Invalid;
    WorldActionVector3ValueType startDirectionValue = WorldActionVector3ValueType::Invalid;
    WorldActionValueType maxDistanceValue = WorldActionValueType::Invalid;
    WorldActionValueType speedValue = WorldActionValueType::Invalid;
    bool shouldStopOnNavMeshOrNonTerrainSurfaceCollision = false;
    UnitEventPhysicsFacingType facingType = UnitEventPhysicsFacingType::Invalid;
    UnitAnimatorState animationStateOverride = UnitAnimatorState::Invalid;
    bool scaleRecoveryAnimationOverStopDelay = true;
    bool hasDistance = false;
    WorldActionValueType distanceValue = WorldActionValueType::Invalid;
    UnitEventPhysicsCollisionType collisionType = UnitEventPhysicsCollisionType::Invalid;
    UnitEventPhysicsCollideWithType collideWithType = UnitEventPhysicsCollideWithType::Invalid;
    bool shouldConstrainArrivalPositionToSafeNavMeshPosition = false;
    int32_t stopAbilityUseLevel = -1;
    float arrivalOffset = 0.0f;
    bool includeCollisionRadiusOffset = false;
    WorldActionValueType startDirectionWeightValue = WorldActionValueType::Invalid;
    WorldActionVector3ValueType stopDirectionValue = WorldActionVector3ValueType::Invalid;
    WorldActionValueType stopDirectionWeightValue = WorldActionValueType::Invalid;
    UnitEventPhysicsMimicType mimicType = UnitEventPhysicsMimicType::Invalid;
    WorldActionActor mimicDirectionActor = WorldActionActor::Invalid;
    WorldActionValueType orbitAngularSpeed = WorldActionValueType::Invalid;

private:
    // "eventType", then the fields of that kind, in their order.
    template <typename Io>
    void Visit(Io& io);
    int32_t AnimationOverride() const { return static_cast<int32_t>(animationStateOverride); }
};

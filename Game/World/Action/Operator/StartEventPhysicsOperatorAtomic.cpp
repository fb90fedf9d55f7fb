/*
 * Turns data into a movement record and starts it on the primary unit. Read and Write share one
 * Visit, which handles the event type first and then just the fields that type uses. Apply hands
 * the work to BuildParams, which resolves value types into plain numbers, vectors and entities for
 * the current parties. BuildParams signals a refusal through a record whose event type is Invalid,
 * and Apply then starts nothing. A new event type needs its fields in Visit, a case in BuildParams
 * and, if it aims at a point, an entry in HasTargetPoint.
 */
#include "Game/World/Action/Operator/StartEventPhysicsOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Vector2.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/NavMeshSafePosition.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

#include <limits>
#include <type_traits>

namespace
{
using EventType = UnitEventPhysicsEventType;

// Names the types whose targetPointValue BuildParams resolves before its switch. A case that reads
// the target without being listed here would get the zero vector.
bool HasTargetPoint(EventType type)
{
    return type == EventType::Jump || type == EventType::TravelToPoint || type == EventType::TravelOnHermiteCurve ||
           type == EventType::Blink;
}

// What the levitation shows while it lasts: the unit's third animation state.
constexpr int32_t kLevitateAnimationState = 2;

// How far a travel without a distance is followed when its arrival must be safe ground: across
// the whole map, so that it ends at the first wall or the map's edge.
float WholeMapDistance(const World& world)
{
    // The distance between opposite corners is the longest straight line the map can hold, so a
    // travel of this length leaves the map from wherever it starts. Corners at (0, 0) and (300,
    // 400) give 500.
    const NavMesh& navMesh = world.GetNavMesh();
    return (navMesh.GetFarCorner() - navMesh.GetNearCorner()).Length();
}

// Height is left out, so a slope does not lengthen the result: (3, 50, 4) and (0, 0, 0) are 5
// apart.
float GroundDistance(const Vector3& a, const Vector3& b)
{
    return Vector2(a.x - b.x, a.z - b.z).Length();
}
}

// Both directions run through the one Visit below, so the order of reading cannot drift from the
// order of writing.
DEFINE_READ_WRITE_THROUGH_VISIT(StartEventPhysicsOperatorAtomic)

template <typename Io>
void StartEventPhysicsOperatorAtomic::Visit(Io& io)
{
    // Must come first: when reading, the switch below depends on the value this call has just
    // loaded.
    io.Enum("eventType", eventType);
    // Picks the archive call from the member's declared type, so the cases below need only a label
    // and a member. Whatever is not exactly bool, int32_t or float goes to Enum, so a member of
    // another kind, such as a vector, needs its own branch here.
    const auto field = [&io](const char* label, auto& value) {
        using T = std::remove_reference_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>)
            io.Bool(label, value);
        else if constexpr (std::is_same_v<T, int32_t>)
            io.Int(label, value);
        else if constexpr (std::is_same_v<T, float>)
            io.Float(label, value);
        else
            io.Enum(label, value);
    };
    // The pair is stored together because Validate checks one against the other. Types that do not
    // call this leave both at Invalid, which Validate accepts.
    const auto collisions = [&] {
        field("collisionType", collisionType);
        field("collideWithType", collideWithType);
    };
    // The order of fields within a case is the stored order, so moving one changes the format.
    // Members a case does not mention keep their defaults when read into a new operator, and
    // BuildParams may still pass them on: the travels, for instance, hand over
    // otherEventPhysicsDisjoinType as Invalid.
    switch (eventType)
    {
    case EventType::Levitate:
        field("maxHeightValue", maxHeightValue);
        field("heightChangeRateValue", heightChangeRateValue);
        return;
    case EventType::Jump:
        field("targetPointValue", targetPointValue);
        field("startDelayTimeValue", startDelayTimeValue);
        field("endDelayTimeValue", endDelayTimeValue);
        field("minHeightValue", minHeightValue);
        field("heightPerUnitDistanceValue", heightPerUnitDistanceValue);
        field("minSpeedValue", minSpeedValue);
        field("speedPerUnitDistanceValue", speedPerUnitDistanceValue);
        field("otherEventPhysicsDisjoinType", otherEventPhysicsDisjoinType);
        return;
    case EventType::Knockback:
        field("startDirectionValue", startDirectionValue);
        field("endDelayTimeValue", endDelayTimeValue);
        field("maxDistanceValue", maxDistanceValue);
        field("maxHeightValue", maxHeightValue);
        field("speedValue", speedValue);
        field("shouldStopOnNavMeshOrNonTerrainSurfaceCollision", shouldStopOnNavMeshOrNonTerrainSurfaceCollision);
        field("facingType", facingType);
        field("animationStateOverride", animationStateOverride);
        field("scaleRecoveryAnimationOverStopDelay", scaleRecoveryAnimationOverStopDelay);
        field("otherEventPhysicsDisjoinType", otherEventPhysicsDisjoinType);
        return;
    case EventType::TravelInDirection:
        field("startDirectionValue", startDirectionValue);
        field("startDelayTimeValue", startDelayTimeValue);
        field("speedValue", speedValue);
        // The flag goes ahead of the distance because it decides whether a distance follows at
        // all. Without one, BuildParams makes the travel unlimited.
        field("hasDistance", hasDistance);
        if (hasDistance)
            field("distanceValue", distanceValue);
        collisions();
        field("facingType", facingType);
        field("shouldStopOnNavMeshOrNonTerrainSurfaceCollision", shouldStopOnNavMeshOrNonTerrainSurfaceCollision);
        field("shouldConstrainArrivalPositionToSafeNavMeshPosition",
              shouldConstrainArrivalPositionToSafeNavMeshPosition);
        field("stopAbilityUseLevel", stopAbilityUseLevel);
        return;
    case EventType::TravelToEntity:
        field("startDelayTimeValue", startDelayTimeValue);
        field("speedValue", speedValue);
        collisions();
        field("facingType", facingType);
        field("arrivalOffset", arrivalOffset);
        field("includeCollisionRadiusOffset", includeCollisionRadiusOffset);
        field("maxDistanceValue", maxDistanceValue);
        field("stopAbilityUseLevel", stopAbilityUseLevel);
        return;
    case EventType::TravelToPoint:
        field("targetPointValue", targetPointValue);
        field("speedValue", speedValue);
        collisions();
        field("shouldStopOnNavMeshOrNonTerrainSurfaceCollision", shouldStopOnNavMeshOrNonTerrainSurfaceCollision);
        field("shouldConstrainArrivalPositionToSafeNavMeshPosition",
              shouldConstrainArrivalPositionToSafeNavMeshPosition);
        field("facingType", facingType);
        field("stopAbilityUseLevel", stopAbilityUseLevel);
        return;
    case EventType::TravelOnHermiteCurve:
        field("targetPointValue", targetPointValue);
        field("startDirectionValue", startDirectionValue);
        field("startDirectionWeightValue", startDirectionWeightValue);
        field("stopDirectionValue", stopDirectionValue);
        field("stopDirectionWeightValue", stopDirectionWeightValue);
        field("speedValue", speedValue);
        collisions();
        field("facingType", facingType);
        return;
    case EventType::Mimic:
        field("mimicType", mimicType);
        // This and the next condition test the mimic type handled just above, so that line has to
        // stay ahead of them. A mimic type matching neither stores no extra field.
        if (mimicType == UnitEventPhysicsMimicType::FixForwardToDirectionFromEntity)
            field("mimicDirectionActor", mimicDirectionActor);
        if (mimicType == UnitEventPhysicsMimicType::OrbitParent)
            field("orbitAngularSpeed", orbitAngularSpeed);
        field("stopAbilityUseLevel", stopAbilityUseLevel);
        collisions();
        return;
    case EventType::Blink:
        field("targetPointValue", targetPointValue);
        field("startDelayTimeValue", startDelayTimeValue);
        field("endDelayTimeValue", endDelayTimeValue);
        field("facingType", facingType);
        field("otherEventPhysicsDisjoinType", otherEventPhysicsDisjoinType);
        return;
    // Data may not ask for a free fall: reading one asserts, and BuildParams has no case for it
    // either. Writing adds nothing after the event type.
    case EventType::FreeFall:
        if (io.IsReading())
            ASSERT(false);
        return;
    // Trap ends up here, since BuildParams fills its record from constants and needs nothing but
    // the event type.
    default:
        return;
    }
}

WorldActionResult StartEventPhysicsOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                         Entity* secondary, float, float delayTime,
                                                         float travelTime) const
{
    // Checked ahead of the unit test, so wrong timing is noticed even when the primary entity is
    // no unit.
    AssertActsNow(delayTime, travelTime);
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    const UnitEventPhysicsParams physics = BuildParams(params, primary, secondary);
    // An Invalid type means BuildParams refused, for example because the unit is dead or a
    // direction could not be resolved. Starting such a record could disturb a movement already
    // under way, so the unit is left alone.
    if (physics.eventType != EventType::Invalid)
        unit->eventPhysics.Start(physics);
    return WorldActionResult();
}

// Changes nothing on the unit, so it can be called just to learn what Apply would start. A refusal
// returns the record before its event type is set.
UnitEventPhysicsParams StartEventPhysicsOperatorAtomic::BuildParams(const WorldActionParams& params, Entity* primary,
                                                                    Entity* secondary) const
{
    const IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return UnitEventPhysicsParams();
    Entity* source = params.firstSpawner;
    // A movement started without a buff carries -1 as its buff id, the same number
    // StopEventPhysicsOperatorAtomic passes when it has no buff.
    const int32_t buffId = params.buff != nullptr ? params.buff->GetId() : -1;
    // Values are resolved here, once, against the current primary and secondary. The record holds
    // the resulting numbers, so later changes to what they were computed from do not reach it.
    const auto value = [&](WorldActionValueType type) { return params.GetValue(type, primary, secondary); };
    const auto vector = [&](WorldActionVector3ValueType type) {
        return params.GetVector3(type, primary, secondary, Vector3());
    };
    const Vector3 position = unit->basis.Basis().position;
    Vector3 target;
    if (HasTargetPoint(eventType))
    {
        const WorldActionVector3Result found = vector(targetPointValue);
        target = found.isValid ? found.value : Vector3();
    }
    // The search starts from the unit's present position, not from the wanted point. Without a
    // world there is no nav mesh to ask, and the wanted point is returned unchanged.
    const auto safe = [&](const Vector3& wanted) {
        return params.world != nullptr ? NavMeshSafePosition::Find(*params.world, position, wanted) : wanted;
    };

    UnitEventPhysicsParams physics;
    switch (eventType)
    {
    case EventType::Levitate:
        // The dead are neither levitated nor made to jump. The other cases do not test the unit's
        // own death, so a knockback can still move a body.
        if (unit->death.IsDead())
            return physics;
        physics.eventType = eventType;
        physics.physicsSourceUnit = source;
        physics.sourceBuffId = buffId;
        physics.height = value(maxHeightValue);
        physics.speed = value(heightChangeRateValue);
        // Collision, animation and ability level are fixed for a levitation. Visit does not store
        // them for this type, so the operator's own members would only hold defaults.
        physics.collisionType = UnitEventPhysicsCollisionType::Standard;
        physics.collideWithType = UnitEventPhysicsCollideWithType::SkillShotsOnly;
        physics.animationStateOverride = kLevitateAnimationState;
        physics.stopAbilityUseLevel = 0;
        return physics;
    case EventType::Jump:
    {
        if (unit->death.IsDead())
            return physics;
        // Clamped at zero so that a target inside the unit's bounds cannot yield a negative
        // distance, which would pull speed and height below their minimums.
        const float distance =
            Max(0.0f, WorldPhysics::DistanceFromPointToUnit(target, *unit, false, UnitBoundingType::WorldAction));
        // Speed and height both grow in a straight line from their minimums. With a minimum speed
        // of 4, 0.5 per unit and a distance of 6, the speed is 4 + 0.5 * 6 = 7; a minimum height
        // of 1 with 0.25 per unit gives 2.5.
        const float speed = value(minSpeedValue) + value(speedPerUnitDistanceValue) * distance;
        const float height = value(minHeightValue) + value(heightPerUnitDistanceValue) * distance;
        return UnitEventPhysicsParams::Jump(source, buffId, value(startDelayTimeValue), value(endDelayTimeValue),
                                            target, speed, height, otherEventPhysicsDisjoinType);
    }
    case EventType::Knockback:
    {
        const WorldActionVector3Result direction = vector(startDirectionValue);
        if (!direction.isValid)
            return physics;
        // Only the heading counts, because speed and distance come from their own values: (3, 0,
        // 4) becomes (0.6, 0, 0.8).
        Vector3 normalised = direction.value;
        normalised.Normalize();
        return UnitEventPhysicsParams::Knockback(
            source, buffId, value(endDelayTimeValue), normalised, value(speedValue), value(maxHeightValue),
            value(maxDistanceValue), facingType, shouldStopOnNavMeshOrNonTerrainSurfaceCollision, AnimationOverride(),
            scaleRecoveryAnimationOverStopDelay, otherEventPhysicsDisjoinType);
    }
    case EventType::TravelInDirection:
    {
        const WorldActionVector3Result direction = vector(startDirectionValue);
        if (!direction.isValid)
            return physics;
        // The largest float stands for no limit, so the travel has to be ended by something other
        // than its distance.
        float distance = hasDistance ? value(distanceValue) : std::numeric_limits<float>::max();
        if (shouldConstrainArrivalPositionToSafeNavMeshPosition)
        {
            // The largest float would put the arrival point beyond any number: a travel without
            // a distance is followed across the map instead.
            const float followed = hasDistance || params.world == nullptr ? distance : WholeMapDistance(*params.world);
            // The safe arrival point is turned back into a length, as the record takes a direction
            // and a distance. From the origin along (1, 0, 0) with a distance of 10, a safe point
            // at (6, 1, 0) shortens the travel to 6; its height is ignored.
            distance = GroundDistance(safe(position + direction.value * followed), position);
        }
        return UnitEventPhysicsParams::TravelInDirection(
            source, buffId, value(startDelayTimeValue), direction.value, value(speedValue), distance, collisionType,
            collideWithType, facingType, shouldStopOnNavMeshOrNonTerrainSurfaceCollision, stopAbilityUseLevel,
            AnimationOverride(), otherEventPhysicsDisjoinType);
    }
    case EventType::TravelToEntity:
        // The entity itself is passed on, not its position. It must be a unit, but unlike the
        // parent of a mimic it need not be alive.
        if (OperatorTargets::UnitOf(secondary) == nullptr)
            return physics;
        return UnitEventPhysicsParams::TravelToEntity(
            source, buffId, value(startDelayTimeValue), secondary, value(speedValue), value(maxDistanceValue),
            arrivalOffset, includeCollisionRadiusOffset, collisionType, collideWithType, facingType,
            stopAbilityUseLevel, AnimationOverride(), otherEventPhysicsDisjoinType);
    case EventType::TravelToPoint:
        // The only travel here that is given the primary entity and no start delay. The point is
        // moved to safe ground before the record is built, so the record never sees the original.
        return UnitEventPhysicsParams::TravelToPoint(
            source, buffId, *primary, shouldConstrainArrivalPositionToSafeNavMeshPosition ? safe(target) : target,
            value(speedValue), collisionType, collideWithType, facingType,
            shouldStopOnNavMeshOrNonTerrainSurfaceCollision, stopAbilityUseLevel, AnimationOverride(),
            otherEventPhysicsDisjoinType);
    case EventType::TravelOnHermiteCurve:
    {
        const WorldActionVector3Result startDirection = vector(startDirectionValue);
        const WorldActionVector3Result stopDirection = vector(stopDirectionValue);
        // The curve needs a tangent at both ends, so one unresolved direction refuses the whole
        // flight.
        if (!startDirection.isValid || !stopDirection.isValid)
            return physics;
        // Each direction times its weight is the tangent at that end. A direction of (1, 0, 0)
        // with weight 8 gives (8, 0, 0); a larger weight makes the path hold that heading longer
        // before it bends.
        return UnitEventPhysicsParams::TravelOnHermiteCurve(
            source, buffId, target, startDirection.value * value(startDirectionWeightValue),
            stopDirection.value * value(stopDirectionWeightValue), value(speedValue), collisionType, collideWithType,
            facingType, AnimationOverride(), otherEventPhysicsDisjoinType);
    }
    case EventType::Mimic:
        // The parent must be a living unit, since the primary takes its movement from it.
        if (OperatorTargets::LivingUnitOf(secondary) == nullptr)
            return physics;
        physics.eventType = eventType;
        physics.physicsSourceUnit = source;
        physics.sourceBuffId = buffId;
        physics.parent = secondary;
        // Set only for the mimic type that faces along a direction from another entity. For the
        // others mimicDirectionActor was not read, so null is stored and the actor is not looked
        // up.
        physics.targetEntity = mimicType == UnitEventPhysicsMimicType::FixForwardToDirectionFromEntity
                                   ? params.GetActorEntity(mimicDirectionActor, primary, secondary)
                                   : nullptr;
        // The speed field carries the angular speed of an orbit. The value type is read for
        // OrbitParent alone, so the other mimic types normally find it Invalid and get 0 without
        // evaluating it.
        physics.speed = orbitAngularSpeed != WorldActionValueType::Invalid ? value(orbitAngularSpeed) : 0.0f;
        physics.mimicType = mimicType;
        physics.collisionType = collisionType;
        physics.collideWithType = collideWithType;
        physics.stopAbilityUseLevel = stopAbilityUseLevel;
        physics.animationStateOverride = AnimationOverride();
        physics.otherEventPhysicsDisjoinType = otherEventPhysicsDisjoinType;
        return physics;
    // Holds the unit without any speed, target or distance. The collision pair is fixed, as no
    // field of this type comes from data.
    case EventType::Trap:
        physics.eventType = eventType;
        physics.physicsSourceUnit = source;
        physics.sourceBuffId = buffId;
        physics.collisionType = UnitEventPhysicsCollisionType::SkillShot;
        physics.collideWithType = UnitEventPhysicsCollideWithType::Standard;
        return physics;
    case EventType::Blink:
        // The target goes in as resolved, without the safe ground search that the travels can ask
        // for.
        return UnitEventPhysicsParams::Blink(source, buffId, value(startDelayTimeValue), value(endDelayTimeValue),
                                             target, facingType, otherEventPhysicsDisjoinType);
    default:
        // Invalid and FreeFall arrive here. The record is still of type Invalid, so if execution
        // goes on past the assertion, Apply starts nothing.
        ASSERT(false);
        return physics;
    }
}

void StartEventPhysicsOperatorAtomic::Validate(const EntityDef&) const
{
    using Collision = UnitEventPhysicsCollisionType;
    using CollideWith = UnitEventPhysicsCollideWithType;
    // Invalid pairs with Invalid and None with None, while a real collision type takes anything
    // but Invalid, None included. Types without collision fields pass because both members default
    // to Invalid.
    if (collisionType == Collision::Invalid)
        ASSERT_AS(collideWithType == CollideWith::Invalid,
                  "collideWithType == UnitEventPhysicsCollideWithType::Invalid");
    else if (collisionType == Collision::None)
        ASSERT_AS(collideWithType == CollideWith::None, "collideWithType == UnitEventPhysicsCollideWithType::None");
    else
        ASSERT_AS(collideWithType != CollideWith::Invalid,
                  "collideWithType != UnitEventPhysicsCollideWithType::Invalid");
}

/*
 * Drives a unit through one forced motion at a time, such as a jump, a knockback, a blink or
 * following a parent. Start checks immunities, replaces a running motion, records where the unit
 * stands and prepares the curve or offset its type needs. Each Update then moves the unit and
 * either goes on or yields a stop type that ends the motion. Stop clears parameters, state and
 * collision lists before it sends its notice. For skill shots, touched units gather in current
 * lists that are compared with the previous ones, so a lasting contact is reported once.
 */
#include "Game/Entity/Unit/UnitEventPhysics.h"

#include "Core/Math/Basis.h"
#include "Core/Math/Curves.h"
#include "Core/Math/Hermite3.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector2.h"
#include "Core/String/FixedString.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitEventPhysicsNotices.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

namespace
{
using EventType = UnitEventPhysicsEventType;
using StopType = UnitEventPhysicsStopType;

const Vector3 kEventUp(0.0f, 1.0f, 0.0f);
// The update methods return either this or a stop type cast to int, so no stop type may have the
// value -1.
constexpr int32_t kGoOn = -1;
constexpr float kEventDegreesToRadians = 0.017453293f;
// A travel in a direction this close to its distance has arrived.
constexpr float kArrivalTolerance = 0.01f;

Vector3 EventFlattened(Vector3 v)
{
    v.y = 0.0f;
    return v;
}

// World z becomes the vector's y, so code that reads such a vector back must use y as z.
Vector2 EventGround2(const Vector3& v)
{
    return Vector2(v.x, v.z);
}

// For these types UpdateType holds the motion back until startDelay has passed; the others move
// from their first update.
bool HasStartDelay(EventType type)
{
    return type == EventType::Jump || type == EventType::Knockback || type == EventType::TravelInDirection ||
           type == EventType::TravelToEntity || type == EventType::Blink;
}

// The types that CannotBeDisplaced refuses. Blink is not among them; CanStart tests it against
// CannotBeRooted instead.
bool Displaces(EventType type)
{
    switch (type)
    {
    case EventType::Jump:
    case EventType::Knockback:
    case EventType::TravelInDirection:
    case EventType::TravelToEntity:
    case EventType::TravelToPoint:
    case EventType::TravelOnHermiteCurve:
    case EventType::Mimic:
        return true;
    default:
        return false;
    }
}

int32_t Result(StopType stopType)
{
    return static_cast<int32_t>(stopType);
}
} // namespace

UnitEventPhysics::UnitEventPhysics(Entity* thisEntity_)
    : thisEntity(thisEntity_)
{
}

UnitEventPhysics::~UnitEventPhysics()
{
    // Start sets and clears the flag within one call, so it can be set here only if the object is
    // destroyed while a Start is still running.
    ASSERT_AS(!isCurrentlyStartingEventPhysics, "!isCurrentlyStartingEventPhysics");
}

// Valid only while a motion is active, since Stop puts the parameters back to their defaults.
const UnitEventPhysicsParams& UnitEventPhysics::GetParams() const
{
    ASSERT(IsActive());
    return params;
}

bool UnitEventPhysics::IsSkillShot() const
{
    return IsActive() && params.collisionType == UnitEventPhysicsCollisionType::SkillShot;
}

// Relies on the entity having a unit part; the pointer is not checked.
IUnit& UnitEventPhysics::Unit() const
{
    return *thisEntity->IUnit();
}

World& UnitEventPhysics::GetWorld() const
{
    return *thisEntity->World();
}

// Tests run from general to specific. The movement trait is asked first and binds even a unit's
// own motions, with Trap alone exempt; after that, a motion the unit causes itself skips all
// immunities.
bool UnitEventPhysics::CanStart(const UnitEventPhysicsParams& candidate) const
{
    const UnitTraits& traits = Unit().traits;
    const EventType type = candidate.eventType;
    if (!traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear) && type != EventType::Trap)
        return false;
    if (candidate.physicsSourceUnit == thisEntity)
        return true;
    if ((type == EventType::Levitate || type == EventType::Blink) && traits.HasTrait(UnitTrait::CannotBeRooted))
        return false;
    if (Displaces(type) && traits.HasTrait(UnitTrait::CannotBeDisplaced))
        return false;
    // Needs a known source on another team: a motion with no source unit is not refused here.
    return !(traits.HasTrait(UnitTrait::CannotBeTargetedByEnemies) && candidate.physicsSourceUnit != nullptr &&
             UnitOwnership::AreOnDifferentTeams(thisEntity, candidate.physicsSourceUnit));
}

void UnitEventPhysics::Start(const UnitEventPhysicsParams& newParams)
{
    // A Start called from within another, for instance by a notice sent while the old motion
    // stops, is dropped.
    if (isCurrentlyStartingEventPhysics)
        return;
    // A refused knockback or levitation shows the unit's immunity text; nothing else happens.
    if (!CanStart(newParams))
    {
        if (newParams.eventType == EventType::Knockback || newParams.eventType == EventType::Levitate)
            Unit().floatingText.Show(MainViewFloatingTextType::Immune);
        return;
    }
    isCurrentlyStartingEventPhysics = true;
    // Passing the running motion's own buff id satisfies the ownership check in Stop.
    if (IsActive())
        Stop(StopType::NewPhysicsStarted, params.sourceBuffId);
    World& world = GetWorld();
    params = newParams;
    // A fresh state keeps travelTime, isTravelFinished and hasDisjoined of the former motion from
    // leaking into this one.
    state = UnitEventPhysicsState();
    state.startTime = world.GetTimeSeconds();
    state.startPosition = Unit().basis.Basis().position;
    // Only a first value: jump, knockback, free fall and blink replace it in StartType, while
    // travel to a point and the Hermite curve use it as given.
    state.stopPosition = params.stopPosition;
    state.prevBasis = Unit().basis.Basis();
    // Comes after the positions are stored, because the start methods read them and may already
    // turn the unit.
    StartType();
    GetUnitEventPhysicsNotices().StopAbilitiesDisabledByEventPhysics(*thisEntity, params.stopAbilityUseLevel);
    if (params.otherEventPhysicsDisjoinType == UnitEventPhysicsDisjoinType::OnStarted)
        Disjoin();
    world.Physics().AddEventPhysicsUnit(thisEntity);
    Unit().animator.RestartEventPhysics();
    world.LogEvent("EventPhysics started { Unit:%s , EventPhysicsType:%s }", thisEntity->ToString().GetBuffer(),
                   ToString(params.eventType));
    // Parameters and state both enter SumAfresh, so a sum kept from before no longer holds.
    keptChecksum.MarkChanged();
    isCurrentlyStartingEventPhysics = false;
}

void UnitEventPhysics::Stop(UnitEventPhysicsStopType stopType, int32_t sourceBuffId)
{
    if (!IsActive())
        return;
    // Only the buff that started the motion may end it. A late stop from a replaced buff is
    // printed and leaves the current motion running.
    if (sourceBuffId != params.sourceBuffId)
    {
        PrintForeignStop(stopType, sourceBuffId);
        return;
    }
    World& world = GetWorld();
    world.Physics().RemoveEventPhysicsUnit(thisEntity);
    // One last step of zero time puts the unit where its parent is now. It must run before the
    // parameters are cleared, since they hold the parent; a released unit is not moved again.
    if (params.eventType == EventType::Mimic && stopType != StopType::Released)
        UpdateMimic(0.0f);
    // Kept aside because the notice below needs them after the parameters are reset.
    const EventType oldType = params.eventType;
    const int32_t oldSourceBuffId = params.sourceBuffId;
    params = UnitEventPhysicsParams();
    state = UnitEventPhysicsState();
    for (EntityList* list : {&currentCollidedUnitsSlowUpdate, &currentCollidedUnitsFastUpdate,
                             &previousCollidedUnitsSlowUpdate, &previousCollidedUnitsFastUpdate})
        list->Clear();
    keptChecksum.MarkChanged();
    // Sent last, so whoever receives it finds the motion already inactive and the lists empty.
    GetUnitEventPhysicsNotices().TriggerEventPhysicsStopped(*thisEntity, oldType, stopType, oldSourceBuffId);
    world.LogEvent("EventPhysics stopped { Unit:%s }", thisEntity->ToString().GetBuffer());
}

// Prints both buffs, the owner and the one asking, so a mismatch can be traced; an id that finds
// no buff is shown as "NULL".
void UnitEventPhysics::PrintForeignStop(UnitEventPhysicsStopType stopType, int32_t sourceBuffId) const
{
    const WorldEntities& entities = GetWorld().Entities();
    const auto describe = [&](int32_t id) {
        const Entity* buff = entities.FindEntity(id, EntityType::Buff);
        return buff != nullptr ? buff->ToString() : FixedString<kEntityTextCapacity>("NULL");
    };
    const FixedString<32> ownId("%d", params.sourceBuffId);
    const FixedString<32> askedId("%d", sourceBuffId);
    const char* stopName = ToString(stopType);
    // The texts returned by ToString and describe are temporaries that live until the end of the
    // full expression, so their buffers must be used inside this one call.
    OUTPUT_PRINT("Attempting to stop eventPhysics with different sourceBuffId:\nUnit: %s\nPhysics: %s\n"
                 "physicsParamsSourceBuffId: %s\nphysicsParamsSourceBuff: %s\nfunctionParamsSourceBuffId: %s\n"
                 "functionParamsSourceBuff: %s\nstopType: %s\n",
                 thisEntity->ToString().GetBuffer(), ToString(params.eventType), ownId.GetBuffer(),
                 describe(params.sourceBuffId).GetBuffer(), askedId.GetBuffer(), describe(sourceBuffId).GetBuffer(),
                 stopName != nullptr ? stopName : "");
}

void UnitEventPhysics::Update(const UnitPhysicsStep& step)
{
    if (!IsActive())
        return;
    // Taken before UpdateType moves the unit, so it holds the basis from before this step.
    state.prevBasis = Unit().basis.Basis();
    const int32_t result = UpdateType(step);
    keptChecksum.MarkChanged();
    if (result != kGoOn)
        Stop(static_cast<StopType>(result));
}

// Ends the motions that this unit is the source of. The flag keeps UpdateType from doing it again
// on each later update.
void UnitEventPhysics::Disjoin()
{
    state.hasDisjoined = true;
    GetWorld().Physics().StopEventPhysicsFromSource(thisEntity);
}

Vector3 UnitEventPhysics::Ground(const Vector3& position) const
{
    return GetWorld().GetTerrainPropSurfaceForPhysics().GetGroundPosition(position.x, position.z);
}

Vector3 UnitEventPhysics::WalkableGround(const Vector3& point, const Vector3& from) const
{
    // Starts as the point itself, so the point stands if the search leaves its output untouched.
    Vector2 walkable = EventGround2(point);
    GetWorld().GetNavMesh().FindWalkablePositionTowards(EventGround2(point), EventGround2(from), walkable);
    // The second component is world z; the height comes from the surface at the position found.
    return GetWorld().GetTerrainPropSurfaceForPhysics().GetGroundPosition(walkable.x, walkable.y);
}

bool UnitEventPhysics::IsOnUnblockedNavMesh(const Vector3& position) const
{
    // A position outside the nav mesh has no triangle and counts as blocked.
    const NavTriangle* triangle = GetWorld().GetNavMesh().FindTriangle(EventGround2(position));
    return triangle != nullptr && !triangle->IsBlocked();
}

bool UnitEventPhysics::IsOnTerrain(const Vector3& position) const
{
    return GetWorld().GetTerrainSurface().ContainsTile(position.x, position.z);
}

// Turns the unit along or against the direction in the ground plane. For other facing types, or a
// direction without a horizontal part such as straight up, the current rotation stays; that test
// also keeps Normalize from a zero vector.
Basis UnitEventPhysics::FacingBasis(const Vector3& position, const Vector3& direction) const
{
    const Basis& current = Unit().basis.Basis();
    Vector3 forward = EventFlattened(direction);
    if (params.facingType == UnitEventPhysicsFacingType::OppositeTravelDirection)
        forward = -forward;
    if ((params.facingType != UnitEventPhysicsFacingType::InTravelDirection &&
         params.facingType != UnitEventPhysicsFacingType::OppositeTravelDirection) ||
        forward.LengthSquared() <= 0.0f)
        return Basis(current.rotation, position);
    forward.Normalize();
    return Basis(position, position + forward, kEventUp);
}

void UnitEventPhysics::MoveTo(const Basis& basis)
{
    Unit().basis.MoveTo(basis);
}

void UnitEventPhysics::SetMoveVelocity(const Vector3& velocity)
{
    Unit().movePhysics.State().velocity = velocity;
}

// Share of the travel completed, held at 1 past the end: with travelTime 2, an elapsed 0.5 gives
// 0.25 and an elapsed 3 gives 1. A travel time that is not positive reports an assertion and
// yields the end point instead of a division by zero.
float UnitEventPhysics::CurveParameter(float elapsed) const
{
    if (!ASSERT_AS(state.travelTime > 0.f, "state.travelTime > 0.f"))
        return 1.0f;
    return Min(elapsed / state.travelTime, 1.0f);
}

// Curve length over speed: 12 units at speed 6 take 2 seconds. The three curve points must be set
// first, and travelTime must still be 0 from the reset.
float UnitEventPhysics::BezierTravelTime() const
{
    ASSERT_AS(state.travelTime == 0.f, "travelTime == 0.f");
    if (!ASSERT_AS(params.speed > 0.f, "speed > 0.f"))
        return 0.0f;
    return QuadraticBezierLength(state.startPosition, state.midPosition, state.stopPosition) / params.speed;
}

void UnitEventPhysics::StartType()
{
    const Vector3& start = state.startPosition;
    switch (params.eventType)
    {
    case EventType::Jump:
        StartJump();
        break;
    case EventType::Knockback:
        StartKnockback();
        break;
    case EventType::TravelInDirection:
    case EventType::TravelToPoint:
        // The facing is chosen here once; the updates of these two types keep the current
        // rotation.
        MoveTo(FacingBasis(start, params.startDirection));
        break;
    case EventType::TravelOnHermiteCurve:
    {
        const Hermite3 curve(start, params.startDirection, state.stopPosition, params.stopDirection);
        // Using the arc length makes the whole travel average the given speed, however much the
        // curve bends.
        if (params.speed > 0.0f)
            state.travelTime = curve.ArcLength(0.0f, 1.0f) / params.speed;
        break;
    }
    case EventType::FreeFall:
        state.stopPosition = Ground(start);
        // Falling from 6 units above the ground at speed 3 takes 2 seconds. Abs keeps the time
        // positive for a unit that starts below the ground.
        if (params.speed > 0.0f)
            state.travelTime = Abs(state.stopPosition.y - start.y) / params.speed;
        break;
    case EventType::Blink:
        state.stopPosition = WalkableGround(params.stopPosition, start);
        // Only turns the unit toward its destination; the jump in position waits for UpdateBlink,
        // after the start delay.
        MoveTo(FacingBasis(start, state.stopPosition - start));
        break;
    case EventType::Mimic:
        StartMimic();
        break;
    default:
        break;
    }
}

void UnitEventPhysics::StartJump()
{
    const Vector3& start = state.startPosition;
    state.stopPosition = WalkableGround(params.stopPosition, start);
    const Vector3 midGround = Ground(start + (params.stopPosition - start) * 0.25f);
    state.midPosition = midGround;
    // The control point is raised above the highest of three heights: with ground 1, target 3,
    // start 2 and height 4 it lies at 7. The curve itself does not reach it: with both ends at 0
    // and the control point at 4, the middle of the curve is at 2.
    state.midPosition.y = Max(Max(midGround.y, params.stopPosition.y), start.y) + params.height;
    MoveTo(FacingBasis(start, state.stopPosition - start));
    // Must follow the control and stop points, whose curve it measures.
    state.travelTime = BezierTravelTime();
}

void UnitEventPhysics::StartKnockback()
{
    const Vector3& start = state.startPosition;
    MoveTo(FacingBasis(start, params.startDirection));
    // The direction is used as it comes, so the distance is in world units only if its length is
    // 1.
    const Vector3 end = Ground(start + params.startDirection * params.distance);
    // The landing point is drawn back toward the start until it is walkable, so a knockback into a
    // wall can end short of its distance. The control point is then taken halfway to this
    // shortened end.
    state.stopPosition = WalkableGround(end, start);
    const Vector3 midGround = Ground((start + state.stopPosition) * 0.5f);
    state.midPosition = midGround;
    state.midPosition.y = Max(Max(midGround.y, state.stopPosition.y), start.y) + params.height;
    if (params.distance > 0.0f)
        state.travelTime = BezierTravelTime();
}

// Records how the unit stands to its parent at the start, in the form UpdateMimic needs for the
// type. A sync to the parent copies its basis and needs no record.
void UnitEventPhysics::StartMimic()
{
    if (!ASSERT_AS(params.parent != nullptr, "params.parent != NULL"))
        return;
    const Vector3& position = Unit().basis.Basis().position;
    const Basis& parentBasis = params.parent->IUnit()->basis.Basis();
    switch (params.mimicType)
    {
    case UnitEventPhysicsMimicType::EntitySpaceOffsetFromParent:
        state.parentOffset = parentBasis.InverseTransformPoint(position);
        break;
    case UnitEventPhysicsMimicType::WorldSpaceOffsetFromParent:
        // Points from the unit to the parent, and UpdateMimic subtracts it again: parent at 10 and
        // unit at 7 store 3, so a parent moved to 12 puts the unit at 9.
        state.parentOffset = parentBasis.position - position;
        break;
    case UnitEventPhysicsMimicType::FixForwardToDirectionFromEntity:
        state.distanceFromParent = (parentBasis.position - position).Length();
        break;
    case UnitEventPhysicsMimicType::OrbitParent:
        state.parentOffset = position - parentBasis.position;
        state.distanceFromParent = state.parentOffset.Length();
        break;
    default:
        break;
    }
}

int32_t UnitEventPhysics::UpdateType(const UnitPhysicsStep& step)
{
    const float t = GetWorld().GetTimeSeconds() - state.startTime;
    // With a start delay of 0.5, an update at 0.3 leaves the unit as Start placed it.
    if (HasStartDelay(params.eventType) && t < params.startDelay)
        return kGoOn;
    // Types without a start delay reach this on their first update, so for them the disjoin comes
    // then.
    if (params.otherEventPhysicsDisjoinType == UnitEventPhysicsDisjoinType::AfterStartDelay && !state.hasDisjoined)
        Disjoin();
    switch (params.eventType)
    {
    case EventType::Levitate:
        return UpdateLevitate(step.dt);
    case EventType::Jump:
    case EventType::Knockback:
        return UpdateBezier(t);
    case EventType::TravelInDirection:
        return UpdateTravelInDirection(t, step.dt);
    case EventType::TravelToEntity:
        return UpdateTravelToEntity(t, step.dt);
    case EventType::TravelToPoint:
        return UpdateTravelToPoint(step.dt);
    case EventType::TravelOnHermiteCurve:
        return UpdateHermite(t);
    case EventType::FreeFall:
        return UpdateFreeFall(t);
    case EventType::Mimic:
        return UpdateMimic(step.dt);
    case EventType::Blink:
        return UpdateBlink(t);
    case EventType::Trap:
        // Lasts until it is stopped.
        return kGoOn;
    default:
        ASSERT_AS(false, "false");
        return kGoOn;
    }
}

int32_t UnitEventPhysics::UpdateLevitate(float dt)
{
    const Basis& current = Unit().basis.Basis();
    const Vector3 ground = Ground(current.position);
    // Height is measured over the ground below and held between 0 and the limit: 2.5 up at speed 2
    // for 0.5 seconds would be 3.5, which a height of 3 cuts to 3. The inner Max keeps the range
    // valid for a negative height. The motion never ends by itself.
    const float height = Clamp(current.position.y - ground.y + params.speed * dt, 0.0f, Max(params.height, 0.0f));
    Vector3 position = current.position;
    position.y = ground.y + height;
    MoveTo(Basis(current.rotation, position));
    return kGoOn;
}

int32_t UnitEventPhysics::UpdateBezier(float t)
{
    const Basis& current = Unit().basis.Basis();
    const float elapsed = t - params.startDelay;
    Vector3 position =
        QuadraticBezier(state.startPosition, state.midPosition, state.stopPosition, CurveParameter(elapsed));
    // Once the curve leaves the open nav mesh, the lock stays for the rest of the motion: the unit
    // keeps its place on the ground plane and only its height follows the curve.
    if (!state.xzTranslationLocked && params.doesStopOnNavMeshOrNonTerrainSurfaceCollision &&
        !IsOnUnblockedNavMesh(position))
        state.xzTranslationLocked = true;
    if (state.xzTranslationLocked)
    {
        position.x = current.position.x;
        position.z = current.position.z;
        // Reads the ground at the x and z just restored, so this must come after them; the unit
        // then cannot sink below the surface it is held over.
        position.y = Max(position.y, Ground(position).y);
    }
    MoveTo(Basis(current.rotation, position));
    // The flag lets the notice go out once, although updates go on through the stop delay. With
    // start delay 0.5, travel 2 and stop delay 1, travel is done at 2.5 and the motion ends after
    // 3.5.
    if (!state.isTravelFinished && elapsed >= state.travelTime)
    {
        state.isTravelFinished = true;
        GetUnitEventPhysicsNotices().TriggerEventPhysicsTravelDone(*thisEntity);
    }
    if (t > params.startDelay + state.travelTime + params.stopDelay)
        return Result(StopType::TotalTimeElapsed);
    return kGoOn;
}

int32_t UnitEventPhysics::UpdateTravelInDirection(float, float dt)
{
    const Basis& current = Unit().basis.Basis();
    const float travelled = Vector3::DistanceXZ(state.startPosition, current.position);
    // Without the tolerance, rounding could leave a tiny rest to travel: 9.995 of 10 counts as
    // arrived.
    if (travelled > params.distance - kArrivalTolerance)
        return Result(StopType::ArrivedAtDestination);
    Vector3 direction = EventFlattened(params.startDirection);
    direction.Normalize();
    // The last step is cut to what is left: at 9.5 of 10 with speed 20 and dt 0.1, the step is 0.5
    // and not 2. Arrival is reported by the next update.
    const float length = Min(params.distance - travelled, params.speed * dt);
    const Vector3 position = Ground(current.position + direction * length);
    // Tested before the move, so the unit stops at its last valid position.
    if (params.doesStopOnNavMeshOrNonTerrainSurfaceCollision &&
        (!IsOnTerrain(position) || !IsOnUnblockedNavMesh(position)))
        return Result(StopType::PositionIsInvalid);
    SetMoveVelocity(params.startDirection * params.speed);
    MoveTo(Basis(current.rotation, position));
    return kGoOn;
}

int32_t UnitEventPhysics::UpdateTravelToEntity(float, float dt)
{
    if (params.targetEntity == nullptr)
        return Result(StopType::TargetIsInvalid);
    const IUnit& target = *params.targetEntity->IUnit();
    const Basis& current = Unit().basis.Basis();
    const Vector3& targetPosition = target.basis.Basis().position;
    // Either the space between the two collision bounds or the distance between the centers in the
    // ground plane.
    const float between = params.includeCollisionRadiusOffset
                              ? WorldPhysics::DistanceBetweenUnits(Unit(), target, UnitBoundingType::Collision)
                              : Vector3::DistanceXZ(current.position, targetPosition);
    const float gap = between - params.arrivalOffset;
    float length = params.speed * dt;
    int32_t result = kGoOn;
    // At distance 5 with an arrival offset of 2 the gap is 3, so a step of 5 is cut to 3 and the
    // unit arrives in this update.
    if (gap <= length)
    {
        length = gap;
        result = Result(StopType::ArrivedAtDestination);
    }
    else if (params.distance > 0.0f && Vector3::DistanceXZ(state.startPosition, current.position) >= params.distance)
        result = Result(StopType::ArrivedAtDestination);
    Vector3 direction = EventFlattened(targetPosition - current.position);
    // On top of the target the direction stays zero, and FacingBasis then keeps the rotation.
    if (direction.LengthSquared() > 0.0f)
        direction.Normalize();
    const Vector3 position = Ground(current.position + direction * length);
    // Off the terrain the unit is not moved, but an arrival already found takes precedence over
    // the invalid position.
    if (!IsOnTerrain(position))
        return result != kGoOn ? result : Result(StopType::PositionIsInvalid);
    MoveTo(FacingBasis(position, direction));
    return result;
}

int32_t UnitEventPhysics::UpdateTravelToPoint(float dt)
{
    const Basis& current = Unit().basis.Basis();
    const float remaining = Vector3::DistanceXZ(current.position, state.stopPosition);
    const float length = params.speed * dt;
    Vector3 direction = EventFlattened(state.stopPosition - current.position);
    if (direction.LengthSquared() > 0.0f)
        direction.Normalize();
    const bool arrives = length >= remaining;
    // The arriving step takes the stop point itself, which avoids overshooting; a unit already
    // there arrives with a step of any length from zero up.
    const Vector3 position = Ground(arrives ? state.stopPosition : current.position + direction * length);
    if (params.doesStopOnNavMeshOrNonTerrainSurfaceCollision &&
        (!IsOnTerrain(position) || !IsOnUnblockedNavMesh(position)))
        return Result(StopType::PositionIsInvalid);
    SetMoveVelocity(direction * params.speed);
    MoveTo(Basis(current.rotation, position));
    return arrives ? Result(StopType::ArrivedAtDestination) : kGoOn;
}

int32_t UnitEventPhysics::UpdateHermite(float t)
{
    const float u = CurveParameter(t);
    const Vector3& p0 = state.startPosition;
    const Vector3& p1 = state.stopPosition;
    const Vector3 position = Hermite3::Evaluate(p0, params.startDirection, p1, params.stopDirection, u);
    const Vector3 tangent = Hermite3::Tangent(p0, params.startDirection, p1, params.stopDirection, u);
    // The tangent turns the unit along the curve as it bends, if the facing type asks for it.
    MoveTo(FacingBasis(position, tangent));
    if (t > state.travelTime)
        return Result(StopType::TotalTimeElapsed);
    return kGoOn;
}

int32_t UnitEventPhysics::UpdateFreeFall(float t)
{
    const Basis& current = Unit().basis.Basis();
    const float from = state.startPosition.y;
    const float to = state.stopPosition.y;
    // A fall that takes no time lands at once.
    const float u = state.travelTime > 0.0f ? t / state.travelTime : 1.0f;
    Vector3 position = current.position;
    // Falling from 10 to 4, half the time gives 7, and any time past the end stays at 4 through
    // the stop delay. Min and Max order the bounds so that a rise from below the ground works too.
    position.y = Clamp(from + u * (to - from), Min(from, to), Max(from, to));
    MoveTo(Basis(current.rotation, position));
    if (t >= state.travelTime + params.stopDelay)
        return Result(StopType::TotalTimeElapsed);
    return kGoOn;
}

int32_t UnitEventPhysics::UpdateBlink(float t)
{
    if (!state.isTravelFinished)
    {
        // The rotation was set by StartType, so only the position changes here.
        Unit().basis.TeleportTo(Basis(Unit().basis.Basis().rotation, state.stopPosition));
        GetUnitEventPhysicsNotices().TriggerEventPhysicsTravelDone(*thisEntity);
        state.isTravelFinished = true;
    }
    if (t > params.startDelay + params.stopDelay)
        return Result(StopType::TotalTimeElapsed);
    return kGoOn;
}

// Places the unit afresh from its parent's present basis, so no error builds up from step to step.
// It goes on until it is stopped or loses its parent or a target it needs; Stop also calls it with
// a dt of 0.
int32_t UnitEventPhysics::UpdateMimic(float dt)
{
    if (params.parent == nullptr)
        return Result(StopType::ParentIsInvalid);
    const IUnit& parent = *params.parent->IUnit();
    const Basis& parentBasis = parent.basis.Basis();
    const Basis& current = Unit().basis.Basis();
    Vector3 velocity = parent.movePhysics.Velocity();
    Basis next = current;
    switch (params.mimicType)
    {
    case UnitEventPhysicsMimicType::SyncToParent:
        next = parentBasis;
        break;
    case UnitEventPhysicsMimicType::EntitySpaceOffsetFromParent:
        next = Basis(parentBasis.rotation, parentBasis.TransformPoint(state.parentOffset));
        break;
    case UnitEventPhysicsMimicType::WorldSpaceOffsetFromParent:
        next = Basis(current.rotation, parentBasis.position - state.parentOffset);
        break;
    case UnitEventPhysicsMimicType::FixForwardToDirectionFromEntity:
    {
        if (params.targetEntity == nullptr)
            return Result(StopType::TargetIsInvalid);
        Vector3 d = parentBasis.position - params.targetEntity->IUnit()->basis.Basis().position;
        d.Normalize();
        // The unit stands on the line from the target to the parent, on the target's side, and
        // looks at the parent: target at x 0, parent at 10 and distance 3 put it at 7, facing +x.
        const Vector3 position = parentBasis.position - d * state.distanceFromParent;
        next = Basis(position, position + d, kEventUp);
        break;
    }
    case UnitEventPhysicsMimicType::OrbitParent:
    {
        Vector3 n = state.parentOffset;
        n.Normalize();
        Matrix33 turn;
        // Speed is in degrees per second here: 90 over 0.5 seconds turns by 45 degrees, about
        // 0.785 radians.
        turn.SetRotationY(params.speed * dt * kEventDegreesToRadians);
        Vector3 turned;
        Matrix33::Transform(&turned, n, turn);
        // Scaling the turned unit vector by the stored distance keeps the orbit's radius from
        // drifting as steps add up.
        state.parentOffset = turned * state.distanceFromParent;
        next = Basis(current.rotation, parentBasis.position + state.parentOffset);
        velocity += Vector3(-n.z, 0.0f, n.x) * (params.speed * kPi / 180.0f);
        break;
    }
    default:
        ASSERT_AS(false, "false");
        break;
    }
    MoveTo(next);
    SetMoveVelocity(velocity);
    return kGoOn;
}

// Slow and fast updates gather into lists of their own, and a unit enters each list once however
// often it is hit.
void UnitEventPhysics::AddCollidedUnit(Entity* unit, bool isSlowUpdate)
{
    if (!ASSERT(IsSkillShot()))
        return;
    EntityList& current = isSlowUpdate ? currentCollidedUnitsSlowUpdate : currentCollidedUnitsFastUpdate;
    if (current.Contains(unit))
        return;
    current.PushBack(unit);
    keptChecksum.MarkChanged();
    // Only the first entry registers with the world physics; later ones find the unit registered
    // already.
    if (current.Count() == 1)
        GetWorld().Physics().AddSkillShotCollisionUnit(thisEntity);
}

void UnitEventPhysics::UpdateCollidedUnits(bool isSlowUpdate)
{
    if (!ASSERT(IsSkillShot()))
        return;
    EntityList& current = isSlowUpdate ? currentCollidedUnitsSlowUpdate : currentCollidedUnitsFastUpdate;
    EntityList& previous = isSlowUpdate ? previousCollidedUnitsSlowUpdate : previousCollidedUnitsFastUpdate;
    // A notice may stop the physics, which empties every list: the walk then ends.
    for (int32_t i = 0; i < current.Count(); ++i)
    {
        Entity* unit = current.GetAt(i);
        // Both previous lists are checked, whichever update this is. A unit hit in the slow and
        // the fast pass is thus reported by the first to run, which moves it to its previous list,
        // and passed over by the second.
        if (!previousCollidedUnitsSlowUpdate.Contains(unit) && !previousCollidedUnitsFastUpdate.Contains(unit))
            GetUnitEventPhysicsNotices().TriggerSkillShotCollision(*thisEntity, *unit);
    }
    // The stop has already cleared the lists, and there is nothing left to carry over.
    if (!IsActive())
        return;
    // Current becomes previous for the next comparison, and the older contents are dropped by the
    // Clear. A unit that is not touched again falls out in this way and can be reported anew
    // later.
    previous.Swap(current);
    current.Clear();
    keptChecksum.MarkChanged();
}

const EntityList& UnitEventPhysics::CurrentCollidedUnits(bool isSlowUpdate) const
{
    return isSlowUpdate ? currentCollidedUnitsSlowUpdate : currentCollidedUnitsFastUpdate;
}

const EntityList& UnitEventPhysics::PreviousCollidedUnits(bool isSlowUpdate) const
{
    return isSlowUpdate ? previousCollidedUnitsSlowUpdate : previousCollidedUnitsFastUpdate;
}

// Drops each pointer to the entity from the parameters and the four lists, so no later update
// follows it.
void UnitEventPhysics::ClearReferencesTo(const Entity* entity)
{
    params.ClearReferencesTo(entity);
    // The lists hold non-const pointers; the cast only allows the search for this one.
    Entity* unit = const_cast<Entity*>(entity);
    for (EntityList* list : {&currentCollidedUnitsSlowUpdate, &currentCollidedUnitsFastUpdate,
                             &previousCollidedUnitsSlowUpdate, &previousCollidedUnitsFastUpdate})
    {
        // Repeats until no entry is left, since one call need not remove more than one.
        while (list->TryRemove(unit))
        {
        }
    }
    keptChecksum.MarkChanged();
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitEventPhysics)

template <typename Io>
void UnitEventPhysics::Visit(Io& io)
{
    io.Object("params", params);
    io.Object("state", state);
    // Reading replaces parameters and state, so a sum kept from before must not be used.
    keptChecksum.MarkChanged();
    WorldEntities* entities = io.Entities();
    // The lists are references to entities and need the world's entities to resolve; without them
    // only parameters and state are handled.
    if (entities == nullptr)
        return;
    io.EntityReferenceList(*entities, "currentCollidedUnitsSlowUpdate", currentCollidedUnitsSlowUpdate,
                           EntityType::Unit);
    io.EntityReferenceList(*entities, "currentCollidedUnitsFastUpdate", currentCollidedUnitsFastUpdate,
                           EntityType::Unit);
    io.EntityReferenceList(*entities, "previousCollidedUnitsSlowUpdate", previousCollidedUnitsSlowUpdate,
                           EntityType::Unit);
    io.EntityReferenceList(*entities, "previousCollidedUnitsFastUpdate", previousCollidedUnitsFastUpdate,
                           EntityType::Unit);
}

// Adds up what the motion and its collisions consist of; a change to any of these needs a
// MarkChanged. The unsigned sum wraps on overflow, which is well defined.
uint32_t UnitEventPhysics::SumAfresh() const
{
    return ElementChecksum(params) + ElementChecksum(state) + currentCollidedUnitsSlowUpdate.IdChecksum() +
           currentCollidedUnitsFastUpdate.IdChecksum() + previousCollidedUnitsSlowUpdate.IdChecksum() +
           previousCollidedUnitsFastUpdate.IdChecksum();
}

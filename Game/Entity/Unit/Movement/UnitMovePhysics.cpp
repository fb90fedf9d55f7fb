/*
 * Carries out one unit's move for an order: Start takes the order's parameters, Update advances
 * the unit by one physics step, and Stop lets the order go. Within a step Update refreshes the
 * final destination, the next path corner and the steering point, in that order, then turns and
 * moves the basis, fits it to the ground and recomputes the done states. The linear and angular
 * parts end separately, and Update returns true once both are terminal. Part of the checksum is
 * cached, so code that changes a radius, the box extents, isStarted or the parameter values must
 * mark shapeAndParamsMarks.
 */
#include "Game/Entity/Unit/Movement/UnitMovePhysics.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Basis.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/String/FixedString.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavMeshPathFinder.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/Entity/DefinitionLimits.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/Movement/CollisionAvoidance.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsDef.h"
#include "Game/Entity/Unit/UnitBasis.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

namespace
{
const Vector3 kUp(0.0f, 1.0f, 0.0f);
// Angles and distances below these count as reached.
constexpr float kAngleTolerance = 0.01f;
constexpr float kSpeedTolerance = 0.01f;
constexpr float kOppositeTolerance = 0.001f;
// The largest finite float: the time reported for a turn that is hardly rotating yet.
constexpr float kNoTime = 3.4028235e38f;
// A hero's path and destination follow every update; another unit's path every update (every
// fifth tick) and its destination every second tick of those.
constexpr int32_t kNonHeroPathPeriod = 5;
constexpr int32_t kNonHeroDestinationPeriod = 2;
// MoveInDirection aims this many collision radii ahead.
constexpr float kDirectionLookAheadRadii = 10.0f;

Vector3 Forward(const Basis& basis)
{
    // Row 2 of the rotation is the facing; row 0 is the sideways axis that Update uses to tell the
    // sides apart.
    return basis.rotation.GetRow(2);
}

// Takes the vector by value, since Normalize changes it in place.
Vector3 Flattened(Vector3 v)
{
    v.y = 0.0f;
    return v.Normalize();
}

// The ground plane's z becomes the y of the 2D vector, so code that turns a path point back into
// the world passes its y as z.
Vector2 MoveGround2(const Vector3& v)
{
    return Vector2(v.x, v.z);
}
}

UnitMovePhysics::UnitMovePhysics(Entity* thisEntity_, const UnitMovePhysicsDef& def_, const UnitBasis& basis_)
    : thisEntity(thisEntity_)
    , def(def_)
    , basis(basis_)
    , pathFollower(thisEntity_)
{
    ComputeBoundingRadii();
}

// Stop, or ForgetRefusedMove, must have ended the move before the unit goes.
UnitMovePhysics::~UnitMovePhysics()
{
    ASSERT(!isStarted);
    ASSERT(order == nullptr);
}

// Both radii grow with the scale. A bounding radius of 0.5, a range offset of 0.25 and a scale of
// 2 give a collision radius of 1.0 and a world action radius of 1.0 + 0.5 = 1.5. A definition that
// ignores the radius for ranges gets 0 there, so its ranges are measured to the centre.
void UnitMovePhysics::ComputeBoundingRadii()
{
    shapeAndParamsMarks.MarkChanged();
    collisionBoundingRadius = static_cast<float>(static_cast<double>(def.boundingRadius) * def.scale);
    if (def.ignoreBoundingRadiusForWorldActionDistances)
    {
        worldActionBoundingRadius = 0.0f;
        return;
    }
    worldActionBoundingRadius = static_cast<float>(static_cast<double>(collisionBoundingRadius) +
                                                   static_cast<double>(def.incomingAbilityRangeOffset) * def.scale);
    ASSERT(collisionBoundingRadius <= worldActionBoundingRadius);
}

void UnitMovePhysics::AssertNeverMoved() const
{
    ASSERT_AS(basis.BasisChangedCount() == 0, "thisEntity->IUnit()->basis.BasisChangedCount() == 0");
}

// Only for a unit whose definition gave it no radius and which has not moved yet. The range offset
// is not added here: both radii become the same, unless the definition ignores the radius for
// ranges.
void UnitMovePhysics::SetBoundingRadiusOverride(float radius)
{
    AssertNeverMoved();
    ASSERT(radius >= 0.f);
    ASSERT(collisionBoundingRadius == 0.f);
    shapeAndParamsMarks.MarkChanged();
    collisionBoundingRadius = radius;
    if (def.ignoreBoundingRadiusForWorldActionDistances)
    {
        worldActionBoundingRadius = 0.0f;
        return;
    }
    ASSERT(worldActionBoundingRadius == 0.f);
    worldActionBoundingRadius = radius;
}

void UnitMovePhysics::SetBoundingBoxExtentsOverride(const Vector3& extents)
{
    AssertNeverMoved();
    ASSERT(overrideBoundingBoxExtents.LengthSquared() == 0.f);
    ASSERT(extents.LengthSquared() >= 0.f);
    overrideBoundingBoxExtents = extents;
    shapeAndParamsMarks.MarkChanged();
    // Marks the cached box as stale, so the next GetBoundingBox builds it from the new extents.
    boundingBoxBasisChangedCount = -1;
}

const Box& UnitMovePhysics::GetBoundingBox() const
{
    ASSERT(HasBoundingBox());
    // The box is rebuilt only when the basis has changed since the last call. Its position is put
    // on the ground plane, whatever height the unit stands at.
    if (boundingBoxBasisChangedCount != basis.BasisChangedCount())
    {
        boundingBox = Box(basis.Basis(), overrideBoundingBoxExtents);
        boundingBox.basis.position.y = 0.0f;
        boundingBoxBasisChangedCount = basis.BasisChangedCount();
    }
    return boundingBox;
}

float UnitMovePhysics::GetDerivedRadius() const
{
    if (def.baseMaxSpeedLinear <= 0.0f)
        return 0.01f;
    // The corner a square of the unit's radius sticks out beyond its circle, plus the steps by
    // which a unit stops short of a point.
    // The sine is worked out once: this runs for every moving unit several times a tick.
    static const double kSinQuarterTurn = CMath::Sin(static_cast<double>(kPi) / 4.0);
    const double r = collisionBoundingRadius;
    const double c = static_cast<float>(r - r * kSinQuarterTurn);
    const double along = static_cast<float>(c + 0.05 + 0.1);
    return static_cast<float>(CMath::Sqrt(c * c + along * along));
}

// Begins a move for an order that holds the move lock; an earlier move must have been stopped. The
// velocity is left alone, so an order that follows another before the next Update carries on at
// the current speed. The old path is dropped, which makes the first update look for a new one.
void UnitMovePhysics::Start(Entity* order_, const UnitMoveParams& params_)
{
    ASSERT(!isStarted);
    ASSERT_AS(order == nullptr, "order == NULL");
    ASSERT_AS(order_ != nullptr, "_order != NULL");
    ASSERT_AS(order_ == nullptr || (order_->IOrder() != nullptr && order_->IOrder()->Locks().willMove),
              "_order->IOrder()->Locks().willMove");
    isStarted = true;
    shapeAndParamsMarks.MarkChanged();
    order = order_;
    params.moveType = params_.moveType;
    params.targetPosition = params_.targetPosition;
    params.targetDefId = params_.targetDefId;
    params.targetEntity = params_.targetEntity;
    // Uses the setter, so that a negative distance can't enter here either.
    params.SetArrivalDistance(params_.ArrivalDistance());
    params.offset = params_.offset;
    params.canAngularBeDone = params_.canAngularBeDone;
    params.avoidTowers = params_.avoidTowers;
    if (params.moveType == UnitMovePhysicsMoveType::MoveToEntityBoundary ||
        params.moveType == UnitMovePhysicsMoveType::MoveToEntityPosition ||
        params.moveType == UnitMovePhysicsMoveType::TurnToEntity)
        ASSERT_AS(params.targetEntity != nullptr, "params.targetEntity != NULL");
    state.EndAvoidingCollision();
    pathFollower.Clear();
    state.doneLinearState = UnitMoveDoneState::NotDone;
    state.doneAngularState = UnitMoveDoneState::NotDone;
}

void UnitMovePhysics::Stop(Entity* order_)
{
    // Stopping a move that isn't running does nothing, so a second Stop is harmless.
    if (!isStarted)
        return;
    isStarted = false;
    shapeAndParamsMarks.MarkChanged();
    // Being stopped by another order than the one that started the move is reported with both
    // names, and the move then ends all the same.
    if (order_ != order)
    {
        const FixedString<kEntityTextCapacity> expected =
            order != nullptr ? order->ToString() : FixedString<kEntityTextCapacity>("null");
        const FixedString<kEntityTextCapacity> actual =
            order_ != nullptr ? order_->ToString() : FixedString<kEntityTextCapacity>("null");
        const FixedString<2 * kEntityTextCapacity + 64> text(
            "StopUnitMovePhysics order unexpected. Expected:%s , Actual:%s", expected.GetBuffer(), actual.GetBuffer());
        ASSERT_AS(false, text.GetBuffer());
    }
    order = nullptr;
    params = UnitMoveParams();
    state.doneLinearState = UnitMoveDoneState::Stopped;
    state.doneAngularState = UnitMoveDoneState::Stopped;
    pathFollower.Clear();
}

// Stricter than AreBothPartsDone: both parts must have ended in Done, so a failed or stopped part
// never counts as an arrival. It may be asked only while the move is started.
bool UnitMovePhysics::HasArrived() const
{
    ASSERT(isStarted);
    return state.doneLinearState == UnitMoveDoneState::Done && state.doneAngularState == UnitMoveDoneState::Done;
}

bool UnitMovePhysics::HasFailed() const
{
    ASSERT(isStarted);
    return state.doneLinearState == UnitMoveDoneState::Failed || state.doneAngularState == UnitMoveDoneState::Failed;
}

bool UnitMovePhysics::IsAvoidingCollisionPaused() const
{
    ASSERT_AS(state.avoidingCollision || !state.avoidingCollisionPaused,
              "state.avoidingCollision || !state.avoidingCollisionPaused");
    return state.avoidingCollisionPaused;
}

void UnitMovePhysics::UpdateCanUnitCollide()
{
    // Cleared first, so that each early return below leaves the unit out of collision.
    state.canUnitCollide = false;
    const IUnit* unit = thisEntity != nullptr ? thisEntity->IUnit() : nullptr;
    // Units that cut the navigation mesh are its obstacles already. The plain tests come before the
    // trait queries, which every unit would otherwise make every tick.
    if (unit == nullptr || !unit->Def()->isInGrids || unit->Def()->navMesh.affectsNavMesh || unit->death.IsDead() ||
        !unit->traits.Has(UnitTrait::CanBeCollidedWith))
        return;
    // An event physics decides whether its unit meets others on the way; a skill-shot projectile
    // meets them only while it flies as a skill shot.
    const UnitEventPhysics& eventPhysics = unit->eventPhysics;
    const UnitEventPhysicsCollisionType collisionType =
        eventPhysics.IsActive() ? eventPhysics.GetParams().collisionType : UnitEventPhysicsCollisionType::Invalid;
    if (collisionType == UnitEventPhysicsCollisionType::None)
        return;
    if (collisionType != UnitEventPhysicsCollisionType::SkillShot && unit->traits.Has(UnitTrait::SkillShotProjectile))
        return;
    state.canUnitCollide = true;
}

// Sets the velocity from the distance to previousPosition, for a displacement that Update did not
// make itself. dt is the divisor and must not be 0.
void UnitMovePhysics::SetVelocityFromMove(const Vector3& position, float dt)
{
    state.velocity = Vector3::Divide(position - state.previousPosition, dt);
}

// Null for anything but a hero in a world; the four getters below then return the definition's
// plain value. For a hero they multiply it by the world's debug scalar.
const DebugWorldState* UnitMovePhysics::HeroScalars() const
{
    const IUnit* unit = thisEntity != nullptr ? thisEntity->IUnit() : nullptr;
    if (unit == nullptr || thisEntity->World() == nullptr || !unit->traits.HasTrait(UnitTrait::Hero))
        return nullptr;
    return &thisEntity->World()->GetDebugWorldState();
}

float UnitMovePhysics::GetTimeToMaxSpeedLinear() const
{
    const DebugWorldState* scalars = HeroScalars();
    return scalars != nullptr ? def.timeToMaxSpeedLinear * scalars->heroTimeToMaxSpeedLinearScalar
                              : def.timeToMaxSpeedLinear;
}

float UnitMovePhysics::GetMaxSpeedAngular() const
{
    const DebugWorldState* scalars = HeroScalars();
    return scalars != nullptr ? def.maxSpeedAngular * scalars->heroMaxSpeedAngularScalar : def.maxSpeedAngular;
}

float UnitMovePhysics::GetMaxSpeedAngularForMoveTurns() const
{
    const DebugWorldState* scalars = HeroScalars();
    return scalars != nullptr ? def.maxSpeedAngularForMoveTurns * scalars->heroMaxSpeedAngularForMoveTurnsScalar
                              : def.maxSpeedAngularForMoveTurns;
}

float UnitMovePhysics::GetTimeToMaxSpeedAngular() const
{
    const DebugWorldState* scalars = HeroScalars();
    return scalars != nullptr ? def.timeToMaxSpeedAngular * scalars->heroTimeToMaxSpeedAngularScalar
                              : def.timeToMaxSpeedAngular;
}

float UnitMovePhysics::PushPriority() const
{
    return def.pushPriority;
}

// Changes no marks: the order and the target are summed afresh in GetChecksum, outside the cached
// part.
void UnitMovePhysics::ClearReferencesTo(const Entity* entity)
{
    if (entity == nullptr)
        return;
    // A move whose target leaves keeps running towards where it was until its order ends it.
    if (params.targetEntity == entity)
        params.targetEntity = nullptr;
    if (order == entity)
        order = nullptr;
    state.ClearReferencesTo(entity);
}

void UnitMovePhysics::ForgetUnits()
{
    params.targetEntity = nullptr;
    state.ForgetUnits();
}

// Drops a move without Stop's check of the order, leaving no unit, order or path behind.
// Afterwards the destructor's conditions hold.
void UnitMovePhysics::ForgetRefusedMove()
{
    isStarted = false;
    shapeAndParamsMarks.MarkChanged();
    order = nullptr;
    params.targetEntity = nullptr;
    state.ForgetUnits();
    pathFollower.Clear();
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitMovePhysics)

template <typename Io>
void UnitMovePhysics::Visit(Io& io)
{
    // A radius below zero would give the unit an empty patch of the grids it enters.
    io.Float("collisionBoundingRadius", collisionBoundingRadius, 0.0f, DefinitionLimits::kMaxDistance);
    io.Float("worldActionBoundingRadius", worldActionBoundingRadius, 0.0f, DefinitionLimits::kMaxDistance);
    io.Vector3("overrideBoundingBoxExtents", overrideBoundingBoxExtents, 0.0f, DefinitionLimits::kMaxDistance);
    // A created box stands taller than it is long or wide (its height is its length and width added),
    // which the collision pass asserts at every contact: a state whose box does not is refused here.
    const Vector3& extents = overrideBoundingBoxExtents;
    // Written as a negation so that extents that are not numbers are refused too. After an earlier
    // failure nothing more is reported, since the archive is already given up.
    if (io.IsReading() && HasBoundingBox() && !(extents.y > Max(extents.x, extents.z)) && !io.archive.HasFailed())
    {
        io.archive.ReportRefusedValueFormat("overrideBoundingBoxExtents (%g, %g, %g) is not taller than it is long "
                                            "and wide",
                                            static_cast<double>(extents.x), static_cast<double>(extents.y),
                                            static_cast<double>(extents.z));
        io.archive.MarkFailed();
        // Without extents the unit counts as having no box, so the refused one can't reach the
        // collision pass.
        overrideBoundingBoxExtents = Vector3();
    }
    io.Bool("isStarted", isStarted);
    WorldEntities* entities = io.Entities();
    if (entities != nullptr)
        io.EntityReference(*entities, "order", &order, EntityType::Order);
    io.Inline(params);
    io.Inline(state);
    io.Inline(pathFollower);
    if (io.IsReading())
    {
        // The values just read did not pass through the setters, so the cached box and the cached
        // checksum part are both declared stale here.
        boundingBoxBasisChangedCount = -1;
        shapeAndParamsMarks.MarkChanged();
    }
}

void UnitMovePhysics::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = shapeAndParamsMarks.Get([this] {
        // The values listed after the lambda are the ones it sums, including those inside
        // ValuesChecksum. A field added to the sum must be added to the list as well, or a change
        // to it could go unnoticed.
        return shapeAndParamsSum.Get(
            [this] {
                return ElementChecksum(collisionBoundingRadius) + ElementChecksum(worldActionBoundingRadius) +
                       ElementChecksum(overrideBoundingBoxExtents) + ElementChecksum(isStarted) +
                       params.ValuesChecksum();
            },
            collisionBoundingRadius, worldActionBoundingRadius, overrideBoundingBoxExtents, isStarted, params.moveType,
            params.targetPosition, params.ArrivalDistance(), params.offset, params.canAngularBeDone,
            params.avoidTowers);
    });
    // These change without a mark, by moving or by a reference being cleared, so they stay outside
    // the cached part.
    sum += EntityIdTerm(order) + params.ReferencesChecksum() + state.Checksum() + pathFollower.Checksum();
    checksum = static_cast<int32_t>(sum);
}

// Lets the follower restore what the archive does not carry of its path; without a world it is
// handed null.
void UnitMovePhysics::RestoreNonArchivableState()
{
    pathFollower.RestorePath(thisEntity != nullptr ? thisEntity->World() : nullptr);
}

IUnit* UnitMovePhysics::Unit() const
{
    return thisEntity != nullptr ? thisEntity->IUnit() : nullptr;
}

bool UnitMovePhysics::IsHero() const
{
    const IUnit* unit = Unit();
    return unit != nullptr && unit->traits.HasTrait(UnitTrait::Hero);
}

bool UnitMovePhysics::AreBothPartsDone() const
{
    return IsTerminal(state.doneLinearState) && IsTerminal(state.doneAngularState);
}

float UnitMovePhysics::ArrivalTolerance() const
{
    return def.baseMaxSpeedLinear > 0.0f ? GetDerivedRadius() : 0.01f;
}

// Needs an entity in a world. Update returns early without one, so the steps it calls can rely on
// this.
Vector3 UnitMovePhysics::GroundPoint(float x, float z) const
{
    return thisEntity->World()->GetTerrainPropSurfaceForPhysics().GetGroundPosition(x, z);
}

// Advances the move by one step and returns true when both parts of a started move are terminal.
// It changes nothing for a step of zero or negative length, which would otherwise be a divisor
// below.
bool UnitMovePhysics::Update(const UnitPhysicsStep& step)
{
    ProfilerScope scope("UnitMovePhysics::Update");
    IUnit* unit = Unit();
    if (unit == nullptr || thisEntity->World() == nullptr || step.dt <= 0.0f)
        return false;
    const Basis& current = basis.Basis();
    // Recorded before anything moves, because the velocity further down is the displacement from
    // here.
    state.previousPosition = current.position;
    state.angularTimeToDestination = 0.0f;
    state.isTurning = false;
    bool moved = false;
    bool turned = false;
    const bool canMove =
        unit->traits.HasTrait(UnitTrait::CanMoveLinear) || unit->traits.HasTrait(UnitTrait::CanMoveAngular);
    if (isStarted && canMove && !unit->death.IsDead() && !AreBothPartsDone())
    {
        UpdateDestinations(step);
        const Basis& now = basis.Basis();
        const Vector3 position = now.position;
        // Position and facing are copies, so they keep their values from before the step after the
        // basis has moved.
        const Vector3 facing = Forward(now);
        const Vector3 wanted = state.currentDestination.forward;

        // Facing and wanted forward parallel (the same or opposite) leave no cross product to
        // turn about: the unit then turns about the vertical.
        Vector3 axis = kUp;
        const Vector3 cross = Vector3::Cross(facing, wanted);
        if (Abs(Vector3::Dot(facing, wanted) + 1.0f) > kOppositeTolerance && cross.LengthSquared() > 0.0f)
        {
            axis = cross;
            axis.Normalize();
        }
        // The angle is signed about this axis, and TurnStep must turn about the same one; an angle
        // paired with another axis could turn the unit away.
        const float angle = Vector3::SignedAngleBetween(facing, wanted, axis);
        // Beyond the move cone the unit first turns on the spot.
        const bool isWithinMoveCone = Abs(angle) < def.maxTurnAngleToMove;
        // A unit that has to turn first loses its speed: it accelerates from rest afterwards, and
        // TurnStep doesn't apply the limit for turning while moving.
        if (!isWithinMoveCone)
            state.velocity = Vector3();

        // The clamp keeps rounding from pushing the dot product outside the range of ACos. The
        // sign then tells on which side the final destination lies: negative against the sideways
        // axis. A move that only turns ends at its own position, so its angle stays positive.
        float angleToTarget = ACos(Clamp(Vector3::Dot(facing, state.finalDestination.forward), -1.0f, 1.0f));
        if (Vector3::Dot(state.finalDestination.position - position, now.rotation.GetRow(0)) < 0.0f)
            angleToTarget = -angleToTarget;
        state.angleToTarget = angleToTarget;

        Vector3 newPosition = position;
        Vector3 newFacing = facing;
        // Asked again because UpdateDestinations has recomputed the done states and may have just
        // ended the move.
        if (!AreBothPartsDone())
        {
            if (!IsTerminal(state.doneLinearState) && isWithinMoveCone)
            {
                const float d = Vector3::Distance(position, state.currentDestination.position);
                const float v = unit->attributes.GetAttributeValue(UnitAttributeType::MaxLinearSpeed);
                if (d > kPositionTolerance && v > 0.0f)
                {
                    float accel = v;
                    const float timeToMax = GetTimeToMaxSpeedLinear();
                    // The change of speed allowed in this step. With a top speed of 6, a step of
                    // 0.05 and 0.5 seconds to top speed it is 0.6, so ten steps lead from rest to
                    // full speed. Without a ramp time it is the whole top speed.
                    if (timeToMax > 0.0f)
                        accel = static_cast<float>(static_cast<double>(v) * step.dt / timeToMax);
                    const float s0 = state.velocity.Length();
                    // The speed that would land exactly on the destination in this step, less the
                    // present one. At a distance of 0.1, a step of 0.05 and a speed of 5 it is 2 -
                    // 5 = -3, so the unit slows down.
                    const float wantedChange = static_cast<float>(static_cast<double>(d) / step.dt - s0);
                    float speed = Clamp(s0 + Sign(wantedChange) * accel, 0.0f, v);
                    // A speed to restore lifts the result for one step only. Put back to -1 it has
                    // no effect, since the clamped speed is never below 0.
                    speed = Max(state.restoreSpeed, speed);
                    state.restoreSpeed = -1.0f;
                    // A boat travels where it faces and so sails a curve; other units head
                    // straight for the steering point while their facing catches up.
                    const Vector3 direction = def.usesBoatPhysics ? facing : state.currentDestination.forward;
                    // Never past the destination.
                    const float length = Min(d, static_cast<float>(static_cast<double>(speed) * step.dt));
                    newPosition = StepOnGround(position, direction, length);
                    moved = true;
                }
            }
            if (!IsTerminal(state.doneAngularState) && Abs(angle) > kAngleTolerance)
            {
                newFacing = TurnStep(facing, axis, angle, step.dt);
                turned = true;
            }
        }
        if (moved || turned)
        {
            // Taken from the real displacement, so a step cut short at the destination also lowers
            // the speed that the next step starts from.
            state.velocity = Vector3::Divide(newPosition - state.previousPosition, step.dt);
            // The step keeps only the heading. Any tilt is put back by OrientToTerrain, which
            // reads the basis just set and so must come after it.
            const Vector3 flat = Flattened(newFacing);
            const Basis newBasis(newPosition, newPosition + flat, kUp);
            if (!thisEntity->World()->GetDebugWorldState().ignoreMovePhysics)
                unit->basis.MoveTo(newBasis);
            OrientToTerrain();
            // Measured from the new basis, so that an arrival is returned in the same step that
            // brings it about.
            UpdateDoneStates();
        }
    }
    if (!moved)
        state.velocity = Vector3();
    // A pause in turning loses the angular speed, and the next turn ramps up from 0.
    if (!turned)
        state.angularSpeed = 0.0f;
    // A unit that stands still is fitted to the ground as well, which is how a dead one gets its
    // final pose.
    if (!moved && !turned)
        OrientToTerrain();
    // A move that isn't started never reports its end here, whatever its states hold.
    return isStarted && AreBothPartsDone();
}

Vector3 UnitMovePhysics::StepOnGround(const Vector3& position, const Vector3& direction, float length) const
{
    // Steps level first, then takes the ground under that point. With a length of 1 and ground
    // that rises by 0.75 on the way, p1 lies 1.25 away, so the second sample is taken at 0.8 along
    // the ground, where an even slope is 0.6 high and the distance is 1 again.
    const Vector3 target = position + direction * length;
    const Vector3 p1 = GroundPoint(target.x, target.z);
    const float d1 = (p1 - position).Length();
    if (d1 == length || d1 <= 0.0f)
        return p1;
    // A slope lengthened the step: a second sample along the sloped direction keeps its length.
    const Vector3 along = Vector3::Divide(p1 - position, d1) * length;
    const Vector3 p2 = GroundPoint(position.x + along.x, position.z + along.z);
    // On uneven ground, or through rounding, the second sample misses the length too; the middle
    // of both samples is then taken instead of searching further.
    if ((p2 - position).Length() != length)
        return (p1 + p2) * 0.5f;
    return p2;
}

// Brings the angular speed one step nearer to what the remaining angle calls for and returns the
// turned facing. It also sets angularTimeToDestination, the estimate of the time left.
Vector3 UnitMovePhysics::TurnStep(const Vector3& facing, const Vector3& axis, float angle, float dt)
{
    float w = GetMaxSpeedAngular();
    // Turning while moving inside the move cone has its own, possibly lower, limit. A unit that
    // already turns at full speed is not held to it.
    if (Abs(angle) < def.maxTurnAngleToMove && state.velocity.Length() > 0.0f && state.angularSpeed < w)
        w = Min(w, GetMaxSpeedAngularForMoveTurns());
    const float timeToMax = GetTimeToMaxSpeedAngular();
    float brakeAtTop = 0.0f;
    float brakeNow = 0.0f;
    float accel = w;
    if (timeToMax > 0.0f)
    {
        // Braking from a speed s takes s * s / a radians, plus a margin of 0.01. With w = 10 and
        // 0.2 seconds to top speed, a is 100: braking takes 1.01 from full speed and 0.26 from a
        // speed of 5. In a step of 0.05 the speed may change by 2.5.
        const double a = 2.0 * w / timeToMax;
        brakeAtTop = static_cast<float>(static_cast<double>(w) * w / a + 0.01);
        brakeNow = static_cast<float>(static_cast<double>(state.angularSpeed) * state.angularSpeed / a + 0.01);
        accel = static_cast<float>(static_cast<double>(w) * dt / timeToMax);
    }
    // Full speed towards the target while the remaining angle is longer than the braking way, then
    // a target speed of 0.
    const float wantedSpeed = Abs(angle) >= brakeNow ? Sign(angle) * w : 0.0f;
    if (Abs(wantedSpeed - state.angularSpeed) > kSpeedTolerance)
        state.angularSpeed += Sign(wantedSpeed - state.angularSpeed) * accel;
    state.angularSpeed = Clamp(state.angularSpeed, -w, w);

    if (Abs(angle) >= brakeNow)
    {
        // At full speed the time is the way before braking at w, plus the ramp down: an angle of 2
        // with the numbers above gives (2 - 1.01) / 10 + 0.2 = 0.299 seconds.
        if (Abs(state.angularSpeed - w) <= kSpeedTolerance)
            state.angularTimeToDestination =
                static_cast<float>((static_cast<double>(angle) - brakeAtTop) / w + timeToMax);
        else if (Abs(state.angularSpeed) > kSpeedTolerance)
            state.angularTimeToDestination = static_cast<float>(static_cast<double>(angle) / state.angularSpeed);
        else
            state.angularTimeToDestination = kNoTime;
    }
    else
        state.angularTimeToDestination =
            w > 0.0f ? static_cast<float>(static_cast<double>(Abs(state.angularSpeed)) / w * timeToMax) : 0.0f;

    const float rotation = static_cast<float>(static_cast<double>(state.angularSpeed) * dt);
    // The last bit of a turn lands exactly on the wanted facing.
    if (Abs(angle) < Abs(rotation))
        return state.currentDestination.forward;
    Matrix33 turn;
    turn.SetAxisAngle(axis, rotation);
    Vector3 turned;
    Matrix33::Transform(&turned, facing, turn);
    return turned;
}

void UnitMovePhysics::UpdateDestinations(const UnitPhysicsStep& step)
{
    const Vector3& position = basis.Basis().position;
    // Asked before the destinations change. A unit without a funnel path, or already at its
    // steering point, has nothing to head for and can't wait for the tick periods below.
    const bool needRefresh = pathFollower.TransitInfo().funnelPath.IsEmpty() ||
                             Vector3::Distance(position, state.currentDestination.position) <= kPositionTolerance;
    UpdateFinalDestination(step);
    // Measures against the final destination just set, and UpdatePath in turn reads the linear
    // state from here, so these calls must keep their order.
    UpdateDoneStates();
    if (AreBothPartsDone())
        return;
    const bool isHero = IsHero();
    // Without a forced refresh, tick 7 updates neither for a unit that is no hero, tick 5 only the
    // path, tick 8 only the steering point and tick 10 both.
    if (needRefresh || isHero || step.tick % kNonHeroPathPeriod == 0)
        UpdatePath();
    if (needRefresh || isHero || step.tick % kNonHeroDestinationPeriod == 0)
        UpdateCurrentDestination();
}

void UnitMovePhysics::UpdateFinalDestination(const UnitPhysicsStep& step)
{
    ASSERT(isStarted);
    const Basis& current = basis.Basis();
    const Vector3& position = current.position;
    const Vector3 facing = Forward(current);
    const IUnit* target = params.targetEntity != nullptr ? params.targetEntity->IUnit() : nullptr;
    UnitMoveDestination& end = state.finalDestination;
    switch (params.moveType)
    {
    case UnitMovePhysicsMoveType::MoveToPosition:
        end.position = params.targetPosition + params.offset;
        end.forward = facing;
        break;
    case UnitMovePhysicsMoveType::MoveToEntityBoundary:
    case UnitMovePhysicsMoveType::MoveToEntityPosition:
        // A target that left the world leaves the destination where it last was.
        if (target != nullptr)
        {
            // Aims where the target will be after this step if it keeps its velocity, so that the
            // unit doesn't trail one step behind.
            end.position = target->basis.Basis().position + target->movePhysics.Velocity() * step.dt + params.offset;
            if (params.moveType == UnitMovePhysicsMoveType::MoveToEntityBoundary)
                ApplyBoundaryOffset(*target);
        }
        end.forward = facing;
        break;
    case UnitMovePhysicsMoveType::MoveInDirection:
        // The point is set anew from the unit's present position, so it keeps running ahead of it.
        // A collision radius of 0.5 puts it 5 units away along a unit direction.
        end.position = position + params.targetPosition * (collisionBoundingRadius * kDirectionLookAheadRadii);
        end.forward = params.targetPosition;
        break;
    case UnitMovePhysicsMoveType::TurnToEntity:
        end.position = position;
        // Without a target the last wanted facing stays.
        if (target != nullptr)
            end.forward = Flattened(basis.GetDirectionTo(target->basis.Basis().position));
        break;
    case UnitMovePhysicsMoveType::TurnToPosition:
        end.position = position;
        end.forward = Flattened(basis.GetDirectionTo(params.targetPosition));
        break;
    case UnitMovePhysicsMoveType::TurnToDirection:
        end.position = position;
        end.forward = params.targetPosition;
        break;
    default:
        // An unknown move type is reported, and the unit's own position and facing become its
        // destination, so it stays where it is.
        ASSERT_AS(false, "false");
        end.position = position;
        end.forward = facing;
        break;
    }
}

// Shifts the final destination from the target's centre to its edge. If either unit can't be
// collided with there is no edge to stop at, and the destination stays where it is.
void UnitMovePhysics::ApplyBoundaryOffset(const IUnit& target)
{
    ASSERT(!target.movePhysics.HasBoundingBox());
    const IUnit* unit = Unit();
    if (!unit->traits.HasTrait(UnitTrait::CanBeCollidedWith) || !target.traits.HasTrait(UnitTrait::CanBeCollidedWith))
        return;
    const Vector3& position = basis.Basis().position;
    const Vector3 toSelf = position - target.basis.Basis().position;
    const float distance = toSelf.Length();
    const float targetRadius = target.movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
    Vector3 boundary;
    if (params.offset.LengthSquared() == 0.0f)
    {
        if (distance == 0.0f)
            return;
        // Towards this unit by both radii: a target radius of 1 and an own radius of 0.5 stop 1.5
        // from the centre. The minimum matters once they overlap: at a distance of 1 the point
        // falls on the unit itself and not behind it.
        boundary = Vector3::Divide(toSelf, distance) * Min(targetRadius + collisionBoundingRadius, distance);
    }
    else
    {
        // Copied because Normalize would overwrite the order's offset. The offset itself is
        // already in the destination, so with (2, 0, 0) and a target radius of 1 the point lies 3
        // from the target's centre.
        Vector3 direction = params.offset;
        boundary = direction.Normalize() * Min(targetRadius, distance);
    }
    UnitMoveDestination& end = state.finalDestination;
    end.position += boundary;
    // Close enough already: with its own position as destination the unit counts as arrived and
    // does not shuffle the rest of the way.
    if (Vector3::Distance(end.position, position) <= GetDerivedRadius() + params.ArrivalDistance())
        end.position = position;
}

void UnitMovePhysics::UpdatePath()
{
    ProfilerScope scope("Unit Pathing");
    // With no way left to go, the final destination and its facing are passed on as they are, and
    // no path is searched.
    if (IsTerminal(state.doneLinearState))
    {
        state.nextPathDestination = state.finalDestination;
        return;
    }
    World* world = thisEntity->World();
    if (ShouldRecomputePath())
    {
        pathFollower.Clear();
        pathFollower.FindPath(state.finalDestination.position, world->GetPathFinder(), params.avoidTowers);
    }
    const Basis& current = basis.Basis();
    // The last argument is the same reach that UpdateDoneStates tests, so path and done state use
    // one measure of arrival.
    pathFollower.UpdateTransitInfo(current.position, world->GetNavMesh(), collisionBoundingRadius,
                                   state.finalDestination.position, params.ArrivalDistance() + ArrivalTolerance());
    UnitMoveDestination& next = state.nextPathDestination;
    if (pathFollower.TransitInfo().isUpdated)
    {
        const Vector2 corner = pathFollower.NextPoint();
        // The corner is a 2D point whose y is the world's z; the ground gives its height.
        next.position = GroundPoint(corner.x, corner.y);
    }
    else
        next.position = current.position;
    switch (params.moveType)
    {
    case UnitMovePhysicsMoveType::MoveToPosition:
    case UnitMovePhysicsMoveType::MoveToEntityBoundary:
    case UnitMovePhysicsMoveType::MoveToEntityPosition:
    case UnitMovePhysicsMoveType::MoveInDirection:
        // Moves head for their next corner; the facing once they stand on it.
        next.forward = Flattened(basis.GetDirectionTo(next.position));
        break;
    case UnitMovePhysicsMoveType::TurnToEntity:
        next.forward = params.targetEntity != nullptr && params.targetEntity->IUnit() != nullptr
                           ? Flattened(basis.GetDirectionTo(params.targetEntity->IUnit()->basis.Basis().position))
                           : state.finalDestination.forward;
        break;
    case UnitMovePhysicsMoveType::TurnToPosition:
        next.forward = Flattened(basis.GetDirectionTo(params.targetPosition));
        break;
    case UnitMovePhysicsMoveType::TurnToDirection:
        next.forward = params.targetPosition;
        break;
    default:
        ASSERT_AS(false, "false");
        next.forward = Forward(current);
        break;
    }
}

// A path is kept as long as it still serves, since this is asked at each path update. Moves to a
// unit watch the target's end of the path; other moves watch whether this unit is still on it.
bool UnitMovePhysics::ShouldRecomputePath() const
{
    const NavMeshPath& path = pathFollower.TrianglePath();
    if (!path.HasPath())
        return true;
    const NavMesh& navMesh = thisEntity->World()->GetNavMesh();
    if (params.moveType == UnitMovePhysicsMoveType::MoveToEntityBoundary ||
        params.moveType == UnitMovePhysicsMoveType::MoveToEntityPosition)
    {
        NavTriangle* destination = path.DestinationTriangle();
        // Walks from the path's last triangle to where the target is now. Ending in another
        // triangle means the target has left the one the path leads to; movement inside it needs
        // no new path.
        return destination == nullptr ||
               navMesh.WalkToTriangle(destination, MoveGround2(state.finalDestination.position)) != destination;
    }
    const Vector2 position = MoveGround2(basis.Basis().position);
    for (NavMeshPath::TriangleList::ConstIterator i = path.Triangles().Begin(); i != path.Triangles().End(); ++i)
    {
        float distanceSquared = 0.0f;
        bool isInside = false;
        (*i)->GetTriangle2().ClosestPoint(position, distanceSquared, isInside);
        // Touching an edge counts as being on the path, which keeps a unit that walks along a
        // border from searching again.
        if (isInside || distanceSquared == 0.0f)
            return false;
    }
    return true;
}

void UnitMovePhysics::UpdateCurrentDestination()
{
    // The avoidance object lives only for this call. It works from the next corner, so UpdatePath
    // comes first whenever both are due.
    CollisionAvoidance(*thisEntity).UpdateCurrentDestination(thisEntity->World()->GetTick());
}

// Both parts are judged afresh, so a part that was done opens again when the target moves off
// while the other part is still running.
void UnitMovePhysics::UpdateDoneStates()
{
    state.doneLinearState = UnitMoveDoneState::NotDone;
    state.doneAngularState = UnitMoveDoneState::NotDone;
    const Basis& current = basis.Basis();
    const float distance = Vector3::Distance(current.position, state.finalDestination.position);
    // With an arrival distance of 2 and a unit of radius 0.5 the move is done within about 2.33. A
    // unit that can't travel fails instead of running on, unless it is there already, as in a pure
    // turn.
    if (distance <= params.ArrivalDistance() + ArrivalTolerance())
        state.doneLinearState = UnitMoveDoneState::Done;
    else if (def.baseMaxSpeedLinear <= 0.0f)
        state.doneLinearState = UnitMoveDoneState::Failed;
    // The facing counts only once the linear part has ended. With canAngularBeDone false this part
    // stays open, which is what keeps such a move running.
    if (IsTerminal(state.doneLinearState) && params.canAngularBeDone)
    {
        const Vector3 facing = Flattened(Forward(current));
        if (Vector3::AngleBetween(facing, state.finalDestination.forward) < kAngleTolerance)
            state.doneAngularState = UnitMoveDoneState::Done;
    }
}

void UnitMovePhysics::OrientToTerrain()
{
    const IUnit* unit = Unit();
    if (unit == nullptr)
        return;
    const bool isDead = unit->death.IsDead();
    // A living unit that is neither bike nor tank keeps the upright basis Update gave it. A dead
    // one goes on: if it doesn't snap to the terrain, it is levelled with a flat forward and a
    // vertical up.
    if (!def.usesBikePhysics && !def.usesTankPhysics && !isDead)
        return;
    const bool snapsOnDeath = isDead && def.shouldSnapOrientationToTerrainOnDeath;
    const Basis& current = basis.Basis();
    const Vector3& p = current.position;
    const Vector3 f = Forward(current);
    const float r = collisionBoundingRadius;
    Vector3 forward = Flattened(f);
    if (def.usesBikePhysics || snapsOnDeath)
    {
        // Samples the ground one radius behind and ahead and averages both slopes with the present
        // facing, which softens sudden edges. From a level facing, an even slope of 30 degrees
        // gives a pitch of about 20.
        const Vector3 back = GroundPoint(p.x - r * f.x, p.z - r * f.z);
        const Vector3 front = GroundPoint(p.x + r * f.x, p.z + r * f.z);
        Vector3 fromBack = p - back;
        Vector3 toFront = front - p;
        forward = Vector3::Divide(fromBack.Normalize() + f + toFront.Normalize(), 3.0f);
        forward.Normalize();
    }
    Vector3 up = kUp;
    if (def.usesTankPhysics || snapsOnDeath)
    {
        // One sample to the side gives the roll: up stands at right angles to forward and to the
        // slope sideways. It is flipped if it points down, so that the unit never lands on its
        // back.
        const Vector3 side = Vector3::Cross(kUp, f);
        const Vector3 s = GroundPoint(p.x + r * side.x, p.z + r * side.z);
        Vector3 toSide = s - p;
        up = Vector3::Cross(forward, toSide.Normalize());
        if (Vector3::Dot(up, kUp) < 0.0f)
            up = -up;
        up.Normalize();
    }
    if (thisEntity->World() == nullptr || thisEntity->World()->GetDebugWorldState().ignoreMovePhysics)
        return;
    const Basis oriented(p, p + forward, up);
    // The basis is left alone when the rotation is already right, so a resting unit isn't moved
    // again every step.
    if (!oriented.rotation.IsEqual(current.rotation))
        Unit()->basis.MoveTo(oriented);
}

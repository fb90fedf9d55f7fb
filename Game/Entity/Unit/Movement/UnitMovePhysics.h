// The movement component of a unit (its `movePhysics`): it turns a started move into motion, tick
// by tick, and owns the unit's bounding shapes, which every range query, target filter, the patch
// grids and the physics distances measure with. Two radii come from the definition (or from
// overrides that unit creation sets before the unit first moves); a unit may also carry an
// oriented box. Shapes lie on the ground plane (y = 0) whatever the unit's height.
//
// An order starts a move with its parameters and stops it; between the two the world's physics
// pass updates it. Everything archived here travels in saves and snapshots and enters the world
// checksum.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedChecksum.h"
#include "Core/Type/KeptChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMeshPathFollower.h"
#include "Game/Entity/Unit/Movement/UnitBoundingType.h"
#include "Game/Entity/Unit/Movement/UnitMoveParams.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsState.h"
#include "Game/Entity/Unit/Movement/UnitPhysicsStep.h"
#include "Game/Entity/Unit/UnitBasis.h"

#include <cstdint>

class DebugWorldState;
class Entity;
class IUnit;
class UnitMovePhysicsDef;

class UnitMovePhysics : public Archivable, public Checksummable
{
public:
    // Nearer than this to a point counts as standing on it.
    static constexpr float kPositionTolerance = 0.1f;

    // The radii are computed from def at once. thisEntity is null only for a unit without an
    // entity (a test's basis owner), which cannot move.
    UnitMovePhysics(Entity* thisEntity, const UnitMovePhysicsDef& def, const UnitBasis& basis);
    // A component still started or holding an order is reported.
    virtual ~UnitMovePhysics();
    UnitMovePhysics(const UnitMovePhysics&) = delete;
    UnitMovePhysics& operator=(const UnitMovePhysics&) = delete;

    // At construction and whenever the definition changes.
    void ComputeBoundingRadii();
    // Unit creation only, before the unit first moves and where the definition gives no radius.
    void SetBoundingRadiusOverride(float radius);
    // Unit creation only, before the unit first moves.
    void SetBoundingBoxExtentsOverride(const Vector3& extents);

    // 0 for None; another type is reported and gives 0. Inline with the circle: the distance
    // queries of the tick ask for both by the thousand.
    float GetBoundingRadius(UnitBoundingType type) const
    {
        switch (type)
        {
        case UnitBoundingType::None:
            return 0.0f;
        case UnitBoundingType::Collision:
            return collisionBoundingRadius;
        case UnitBoundingType::WorldAction:
            return worldActionBoundingRadius;
        default:
            ASSERT_AS(false, "false");
            return 0.0f;
        }
    }
    // The circle of that radius around the unit's position on the ground.
    Circle GetBoundingSphere(UnitBoundingType type) const
    {
        Vector3 centre = basis.Basis().position;
        centre.y = 0.0f;
        return Circle(centre, GetBoundingRadius(type));
    }
    bool HasBoundingBox() const { return overrideBoundingBoxExtents.LengthSquared() > 0.0f; }
    // The box of the unit's current basis with the override's half extents, on the ground; kept
    // until the unit's basis changes.
    const Box& GetBoundingBox() const;
    // The arrival tolerance of a moving unit and the AI's reach: 0.01 for a unit that never moves
    // linearly, else grows with the collision radius.
    float GetDerivedRadius() const;

    // Begins the move of order (an order entity) with a copy of params. Breaches (already started,
    // an order still held, no order, a missing target for the kinds that need one) are reported
    // and the move begins anyway.
    void Start(Entity* order, const UnitMoveParams& params);
    // Ends the started move of order; a different order is reported. Both parts end Stopped and
    // the parameters return to their defaults.
    void Stop(Entity* order);
    bool IsStarted() const { return isStarted; }
    // A move runs for an order, which stops it as it ends: only a state from outside holds a
    // started move without one (never stopped) or an order beside a stopped move.
    bool IsHeldByItsOrder() const { return isStarted == (order != nullptr); }
    // Both parts Done.
    bool HasArrived() const;
    // Either part Failed.
    bool HasFailed() const;
    bool IsAvoidingCollisionPaused() const;

    // One update of the motion (profiler scope "UnitMovePhysics::Update"): the destinations, then
    // acceleration, turning and the ground. True when the move is started and both its parts
    // have ended; the physics pass then lets the move's order update.
    bool Update(const UnitPhysicsStep& step);
    // The physics pass, each tick: whether the unit takes part in unit collision.
    void UpdateCanUnitCollide();
    // For a move made by others: the velocity of the displacement from the update's start.
    void SetVelocityFromMove(const Vector3& position, float dt);

    // The definition's values, scaled by the debug world state's hero scalars for a Hero.
    float GetTimeToMaxSpeedLinear() const;
    float GetMaxSpeedAngular() const;
    float GetMaxSpeedAngularForMoveTurns() const;
    float GetTimeToMaxSpeedAngular() const;

    bool CanUnitCollide() const { return state.canUnitCollide; }
    const Vector3& Velocity() const { return state.velocity; }
    UnitMovePhysicsMoveType MoveType() const { return params.moveType; }
    float PushPriority() const;
    Entity* Order() const { return order; }
    const UnitMoveParams& Params() const { return params; }
    const UnitMovePhysicsState& State() const { return state; }
    UnitMovePhysicsState& State() { return state; }

    NavMeshPathFollower& PathFollower() { return pathFollower; }
    const NavMeshPathFollower& PathFollower() const { return pathFollower; }

    // A unit leaving the world: the move and its state forget it.
    void ClearReferencesTo(const Entity* entity);
    // Every unit of the world goes: every reference to a unit is let go of, without telling anyone.
    void ForgetUnits();
    // A refused state read: the move it held is dropped as if never started, its order unfollowed.
    void ForgetRefusedMove();
    // After a state load: the path is searched again from its archived question.
    void RestoreNonArchivableState();

    // "collisionBoundingRadius", "worldActionBoundingRadius", "overrideBoundingBoxExtents",
    // "isStarted", "order", then the parameters', the state's and the path follower's fields in
    // place.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // A 32-bit wrap-around sum of every archived field; overwrites the argument.
    void GetChecksum(int32_t& checksum) const override;

private:
    void AssertNeverMoved() const;
    // The debug world state whose hero scalars apply: the world's for a Hero, else null.
    const DebugWorldState* HeroScalars() const;
    IUnit* Unit() const;
    bool IsHero() const;
    bool AreBothPartsDone() const;
    // The arrival tolerance: the derived radius of a unit that moves, else 0.01.
    float ArrivalTolerance() const;
    Vector3 GroundPoint(float x, float z) const;

    // The steps of Update.
    void UpdateDestinations(const UnitPhysicsStep& step);
    void UpdateFinalDestination(const UnitPhysicsStep& step);
    // The boundary offset of MoveToEntityBoundary added to the final position.
    void ApplyBoundaryOffset(const IUnit& target);
    void UpdatePath();
    bool ShouldRecomputePath() const;
    // Until collision avoidance steers, the unit heads for its next path corner.
    void UpdateCurrentDestination();
    void UpdateDoneStates();
    // The new position after one linear step of length towards direction, on the ground.
    Vector3 StepOnGround(const Vector3& position, const Vector3& direction, float length) const;
    // Turns facing towards the current destination's forward by one update's rotation.
    Vector3 TurnStep(const Vector3& facing, const Vector3& axis, float angle, float dt);
    // Bikes, tanks and dead units follow the slope of the ground.
    void OrientToTerrain();

    Entity* thisEntity;
    const UnitMovePhysicsDef& def;
    const UnitBasis& basis;
    float collisionBoundingRadius = 0.0f;
    float worldActionBoundingRadius = 0.0f;
    Vector3 overrideBoundingBoxExtents;
    bool isStarted = false;
    Entity* order = nullptr;
    UnitMoveParams params;
    UnitMovePhysicsState state;
    NavMeshPathFollower pathFollower;
    // The shape and the move's plain values change with a new move or a new size, not each step,
    // and only through this class, whose writers mark them. Many marks change nothing (a move
    // started again with the same values), so a marked sum compares the values' bytes with those
    // it was summed from before it sums them again.
    KeptChecksum shapeAndParamsMarks;
    ComparedChecksum<float, float, Vector3, bool, UnitMovePhysicsMoveType, Vector3, float, Vector3, bool, bool>
        shapeAndParamsSum;
    mutable Box boundingBox;
    mutable int32_t boundingBoxBasisChangedCount = -1;

    template <typename Io>
    void Visit(Io& io);
};

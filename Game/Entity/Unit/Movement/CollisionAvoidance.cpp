/*
 * Steers a unit around others that stand between it and the next corner of its path. Each refresh
 * gathers nearby units, sweeps the unit's circle towards the corner, and on a free way heads
 * straight for it. On a blocked way it starts or continues an avoidance episode, picks one
 * blocker, searches for a free direction to either side and sets a short-range destination along
 * the better one. Progress, pauses, the chosen blocker and the neighbour cache live in the
 * movement state, so they carry over between refreshes. Heroes follow their own rules for blocked
 * ground and for keeping a blocker.
 */
#include "Game/Entity/Unit/Movement/CollisionAvoidance.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Basis.h"
#include "Core/Math/Box.h"
#include "Core/Math/Circle2.h"
#include "Core/Math/LineSegment2.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Vector2.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/AI/NavMesh/NavTrianglePatchGrid.h"
#include "Game/AI/NavMesh/NavVertex.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/Movement/CollisionAvoidanceDebugRecord.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysics.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsEnums.h"
#include "Game/Entity/Unit/UnitPatchGrid.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/UnitCollision.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

bool g_showCollisionAvoidance = false;
// Only the address is compared in this file; the pointer is never followed here.
const Entity* g_collisionAvoidanceSelectedUnit = nullptr;

namespace
{
// Nearer than this to the next corner the unit stands on it.
constexpr float kCornerTolerance = 0.1f;
// A circle or box already overlapping shrinks by its overlap and this much more.
constexpr float kOverlapMargin = 0.01f;
// Blocked ground this close to the sweep, in own radii, blocks it.
constexpr float kTriangleClearance = 0.4f;
// A tangent target lies this much beyond the own radius off the blocker.
constexpr float kTangentMargin = 0.1f;

// A vector with no horizontal part comes back as zero, so dot products with it are 0 and fail the
// strict tests for lying ahead.
Vector3 FlatDirection(Vector3 v)
{
    v.y = 0.0f;
    if (v.LengthSquared() > 0.0f)
        v.Normalize();
    return v;
}

Vector2 Ground2(const Vector3& v)
{
    return Vector2(v.x, v.z);
}

// Turns about the vertical axis and flattens the result. A quarter turn takes (0, 0, 1) to (1, 0,
// 0), so a positive angle turns +z towards +x; SideOf and the side values 1 and -1 rely on this
// sense.
Vector3 Rotated(const Vector3& v, float angle)
{
    const float c = static_cast<float>(CMath::Cos(angle));
    const float s = static_cast<float>(CMath::Sin(angle));
    return Vector3(v.x * c + v.z * s, 0.0f, -v.x * s + v.z * c);
}

// Positive when b lies on the side a rotation by a positive angle turns a towards.
float SideOf(const Vector3& a, const Vector3& b)
{
    return a.z * b.x - a.x * b.z;
}

float SegmentDistance(const LineSegment2& a, const LineSegment2& b)
{
    // Crossing segments are at distance zero, which the endpoint distances below would miss.
    if (a.CrossingParameters(b, true).tValues.Count() > 0)
        return 0.0f;
    Vector2 unused;
    // Two segments in a plane that do not cross come closest at an end of one of them, so four
    // end-to-segment distances are enough.
    float distance = Min(a.Distance(b.origin, unused), a.Distance(b.origin + b.delta, unused));
    distance = Min(distance, b.Distance(a.origin, unused));
    return Min(distance, b.Distance(a.origin + a.delta, unused));
}

const char* TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}
} // namespace

// The entity must have an IUnit part, since it is dereferenced here.
CollisionAvoidance::CollisionAvoidance(Entity& unit_)
    : thisEntity(unit_)
    , unit(*unit_.IUnit())
    , move(unit_.IUnit()->movePhysics)
{
}

const Vector3& CollisionAvoidance::Position() const
{
    return unit.basis.Basis().position;
}

float CollisionAvoidance::Radius() const
{
    return move.GetBoundingRadius(UnitBoundingType::Collision);
}

bool CollisionAvoidance::IsDebugUnit() const
{
    const World* world = thisEntity.World();
    return g_showCollisionAvoidance && world != nullptr && world->GetWorldClient() != nullptr &&
           g_collisionAvoidanceSelectedUnit == &thisEntity;
}

CollisionAvoidanceDebugRecord* CollisionAvoidance::DebugRecord() const
{
    // Past this test the entity has a world, so the tick can be read below without another check.
    if (!IsDebugUnit())
        return nullptr;
    // A sweep or side choice asked outside a refresh starts the record for this unit too.
    if (g_collisionAvoidanceDebugRecord.unit != &thisEntity)
        g_collisionAvoidanceDebugRecord.Start(&thisEntity, thisEntity.World()->GetTick());
    return &g_collisionAvoidanceDebugRecord;
}

void CollisionAvoidance::EndAvoidance()
{
    move.State().EndAvoidingCollision();
}

// Handles three cases in turn: the corner is reached, the way is free, or the way is blocked and
// an episode runs. Every exit sets currentDestination, so no goal from an earlier call is left
// standing.
void CollisionAvoidance::UpdateCurrentDestination(int32_t tick)
{
    ProfilerScope scope("UpdateCurrentDestination");
    // The record shows the last refresh only.
    if (IsDebugUnit())
        g_collisionAvoidanceDebugRecord.Start(&thisEntity, tick);
    UnitMovePhysicsState& state = move.State();
    const Vector3 position = Position();
    const UnitMoveDestination& next = state.nextPathDestination;
    const float d = Vector3::Distance(position, next.position);
    if (d <= kCornerTolerance)
    {
        EndAvoidance();
        const NavMeshTransitInfo& transit = move.PathFollower().TransitInfo();
        // With fewer than two points in an updated path there is no leg left to walk, so a move
        // that has not ended counts as failed. A state that is already terminal is kept.
        if (!IsTerminal(state.doneLinearState) && transit.isUpdated && transit.funnelPath.Count() < 2)
            state.doneLinearState = UnitMoveDoneState::Failed;
        state.currentDestination = next;
        return;
    }
    const bool isHero = static_cast<bool>(unit.traits.HasTrait(UnitTrait::Hero));
    const float r = Radius();
    const Vector3 direction = FlatDirection(next.position - position);
    // Looks ahead one own diameter but not past the corner: with r = 0.5 a corner 3 away gives 1,
    // and one 0.4 away gives 0.4.
    const float lookAhead = Min(2.0f * r, d);
    // A tick is a hundredth of a second, so tick 250 gives 2.5. The times kept in the state are on
    // this scale.
    const float now = static_cast<float>(tick) * 0.01f;

    EntityList potential;
    GetPotentiallyBlockingNearbyUnits(potential, lookAhead, 0.0f, now);
    EntityList blockers;
    EntityList overlapping;
    // The first sweep tests units only; blocked ground is weighed just below for heroes and in the
    // side search for other units.
    TriangleList noTriangles(g_navTriangleListNodeFactory);
    // A hero collects every blocker, so that the lookup further down can tell whether the unit it
    // is already rounding is still among them. Others stop at the first hit.
    bool blocked =
        IsDirectionBlocked(blockers, overlapping, isHero, noTriangles, potential, direction, lookAhead, 0.0f);
    if (isHero)
    {
        // A hero by blocked ground walks on through units unless a terrain unit already holds it.
        TriangleList triangles(g_navTriangleListNodeFactory);
        GetPotentiallyBlockingNearbyTriangles(triangles, 2.0f * r);
        if (!triangles.IsEmpty())
        {
            if (!overlapping.IsEmpty())
            {
                // Overlapping units decide alone here: the sweep's result is dropped, and one
                // terrain unit among them is enough to block.
                blocked = false;
                for (EntityList::Iterator i = overlapping.Begin(); i != overlapping.End() && !blocked; ++i)
                    blocked = static_cast<bool>((*i)->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::Terrain));
            }
            else
            {
                for (TriangleList::Iterator t = triangles.Begin(); t != triangles.End() && blocked; ++t)
                {
                    for (int32_t k = 0; k < 3 && blocked; ++k)
                    {
                        const Vector2 corner = (*t)->Vertex(k)->Position();
                        const Vector3 toCorner = FlatDirection(Vector3(corner.x, 0.0f, corner.y) - position);
                        // A single corner of a blocked triangle less than 90 degrees off the
                        // direction is enough to call off the avoidance.
                        if (Vector3::Dot(toCorner, direction) > 0.0f)
                            blocked = false;
                    }
                }
            }
        }
    }
    if (!blocked)
    {
        EndAvoidance();
        state.currentDestination = next;
        return;
    }

    const bool wasAvoiding = state.avoidingCollision;
    // The start values are taken once per episode. Taking them again at each refresh would restart
    // the clock, and the time limits below would not be reached.
    if (!wasAvoiding)
    {
        state.avoidingCollision = true;
        state.avoidingCollisionPaused = false;
        state.avoidCollisionStartTime = now;
        state.avoidCollisionStartPosition = position;
        state.avoidCollisionMaxDistanceFromStartPosition = 0.0f;
    }
    const float elapsed = now - state.avoidCollisionStartTime;
    const float v = unit.attributes.GetAttributeValue(UnitAttributeType::MaxLinearSpeed);
    if (!state.avoidingCollisionPaused)
    {
        // Keeps the farthest straight distance from the start, not the length walked, so circling
        // near the start counts as no progress, while a unit that once got clear keeps its credit.
        state.avoidCollisionMaxDistanceFromStartPosition =
            Max(state.avoidCollisionMaxDistanceFromStartPosition,
                Vector3::Distance(state.avoidCollisionStartPosition, position));
        // After kPauseSeconds the unit must have covered a set share of what full speed allows in
        // that time. The pause then holds for the rest of the episode, as only a new start clears
        // it here.
        if (elapsed >= kPauseSeconds &&
            state.avoidCollisionMaxDistanceFromStartPosition < v * kPauseSeconds * kPauseProgressShare)
            state.avoidingCollisionPaused = true;
    }
    const UnitMoveDestination& end = state.finalDestination;
    // A hero held up within one own diameter of the final destination counts as arrived. The exact
    // comparison makes sure that the next corner is that destination and not an earlier one.
    if (isHero && next.position.x == end.position.x && next.position.y == end.position.y &&
        next.position.z == end.position.z && Vector3::Distance(position, end.position) <= 2.0f * r)
    {
        state.doneLinearState = UnitMoveDoneState::Done;
        state.doneAngularState = UnitMoveDoneState::Done;
    }
    // The limit 4 * pi * d / v is the time needed for two full circles of radius d: with d = 2 and
    // v = 4 about 6.3 seconds. As d is the distance right now, the limit shrinks as the unit gets
    // nearer. A finished move is exempt.
    const bool isDone =
        state.doneLinearState == UnitMoveDoneState::Done && state.doneAngularState == UnitMoveDoneState::Done;
    // A unit without speed never gets round: it waits rather than dividing by its speed.
    if (!isDone && !state.avoidingCollisionPaused && (v <= 0.0f || elapsed >= 4.0f * kPi * d / v))
        state.avoidingCollisionPaused = true;
    if (!state.avoidingCollisionPaused)
    {
        TriangleList triangles(g_navTriangleListNodeFactory);
        // For a hero the list stays empty, so its side search tests units only.
        if (!isHero)
            GetPotentiallyBlockingNearbyTriangles(triangles, lookAhead);
        // A hero keeps rounding the same unit for as long as that one still blocks; others choose
        // again at each refresh.
        if (!isHero || state.avoidCollisionUnit == nullptr || !blockers.Contains(state.avoidCollisionUnit))
        {
            state.avoidCollisionUnit =
                WorldPhysics::FindClosestUnitNotDeeplyOverlapping(blockers, unit, UnitBoundingType::Collision);
            ASSERT_AS(state.avoidCollisionUnit != nullptr, "closestBlockingUnit != NULL");
        }
        // Only the chosen unit goes into the side search, so further blockers have no influence on
        // the direction found now.
        EntityList candidates;
        if (state.avoidCollisionUnit != nullptr)
            candidates.PushBack(state.avoidCollisionUnit);
        // A unit already avoiding passes its last heading, which favours the side it is on and
        // keeps it from switching to and fro. Heroes, and others at the start of an episode, pass
        // the way to the corner.
        const Vector3 momentum = !isHero && wasAvoiding ? state.currentDestination.forward : direction;
        Vector3 point;
        if (FindUnblockedPath(point, triangles, candidates, direction, momentum,
                              move.PathFollower().TransitInfo().funnelPath, lookAhead, 0.0f))
        {
            state.currentDestination.position = point;
            state.currentDestination.forward = FlatDirection(point - position);
            return;
        }
        state.avoidingCollisionPaused = true;
    }
    // Paused: the unit stands and waits; the sweep runs again at the next refresh.
    state.currentDestination.position = position;
    // Taking the present facing as the goal's direction gives a waiting unit no cause to turn.
    state.currentDestination.forward = FlatDirection(unit.basis.Basis().rotation.GetRow(2));
}

// Appends to out without clearing it; a unit that cannot collide adds nothing.
void CollisionAvoidance::GetPotentiallyBlockingNearbyUnits(EntityList& out, float lookAhead, float time, float now)
{
    ProfilerScope scope("GetPotentiallyBlockingNearbyUnits");
    UnitMovePhysicsState& state = move.State();
    if (!state.canUnitCollide)
        return;
    // The grid is asked only when the cached list has aged past its limit, with the lookAhead of
    // the call that refills it. The filter below still runs on every call, because positions and
    // velocities move on between refills.
    if (now - state.nearbyUnitsCacheTime > kNearbyUnitsCacheSeconds)
    {
        state.nearbyUnitsCache.Clear();
        thisEntity.World()->UnitPatchGridForPhysics().GetUnitsWithinRange(
            state.nearbyUnitsCache, UnitBoundingType::Collision, lookAhead, unit, false);
        state.nearbyUnitsCacheTime = now;
        state.NearbyUnitsCacheSum();
    }
    // Taken once before the loop, as it is the same for each neighbour.
    const Vector3 toNext = DirectionToNextCorner();
    for (EntityList::Iterator i = state.nearbyUnitsCache.Begin(); i != state.nearbyUnitsCache.End(); ++i)
    {
        if (IsPotentiallyBlocking(**i, time, toNext))
            out.PushBack(*i);
    }
}

Vector3 CollisionAvoidance::DirectionToNextCorner() const
{
    return FlatDirection(move.State().nextPathDestination.position - Position());
}

void CollisionAvoidance::GetPotentiallyBlockingNearbyTriangles(TriangleList& out, float radius) const
{
    ProfilerScope scope("GetPotentiallyBlockingNearbyTriangles");
    thisEntity.World()->GetNavMesh().TrianglePatchGrid().CollectTrianglesNear(Ground2(Position()), radius, Radius(),
                                                                              NavTrianglePatchGrid::kKindBlocked, out);
}

bool CollisionAvoidance::IsPotentiallyBlocking(const Entity& other, float time) const
{
    return IsPotentiallyBlocking(other, time, DirectionToNextCorner());
}

bool CollisionAvoidance::IsPotentiallyBlocking(const Entity& other, float time, const Vector3& toNext) const
{
    // The entity this unit is moving to must not be avoided, or the unit would steer round its own
    // goal.
    if (&other == &thisEntity || &other == move.Params().targetEntity)
        return false;
    const IUnit& otherUnit = *other.IUnit();
    // Terrain stands in the way wherever it lies; any other unit only ahead. Of the neighbours most
    // lie aside or behind, so the direction is tested before the collision rules, which cost several
    // times as much and can only say no as well.
    const bool isTerrain = static_cast<bool>(otherUnit.traits.HasTraitWithoutSuppression(UnitTrait::Terrain));
    if (!isTerrain)
    {
        const Vector3& position = Position();
        // The other unit is placed where its present velocity takes it after time; with time 0
        // that is where it stands.
        const Vector3 toOther =
            FlatDirection(otherUnit.basis.Basis().position + otherUnit.movePhysics.Velocity() * time - position);
        // Exactly sideways, a dot product of 0, is not ahead. Written as a negation, the test also
        // drops a NaN.
        if (!(Vector3::Dot(toNext, toOther) > 0.0f))
            return false;
    }
    if (!UnitCollision::CanCollide(thisEntity, other))
        return false;
    // Terrain needs to pass only the collision rules; the exemptions below for skill shots,
    // yielding and walking away are for other units.
    if (isTerrain)
        return true;
    if (otherUnit.eventPhysics.IsSkillShot() || UnitCollision::Yield(other, thisEntity, true))
        return false;
    Vector3 unused;
    // An overlap blocks even if the other unit is walking away, so this has to come before that
    // test.
    if (UnitCollision::Separation(thisEntity, other, unused) < 0.0f)
        return true;
    // One that walks away from this unit within the cone leaves the way by itself.
    const float maxAngle = unit.traits.HasTrait(UnitTrait::Hero) ? kPi / 4.0f : kPi / 2.0f;
    // The cone is 45 degrees for a hero and 90 for others, so fewer departing units are let off
    // when a hero asks.
    return !WorldPhysics::IsMovingAwayFrom(otherUnit, unit, maxAngle);
}

// Gives the other circle's radius, cut down on overlap so that the two end just apart. With own
// radius 0.5, other radius 1 and centres 1.2 apart, the separation is -0.3 and the result 0.69;
// 0.5 + 0.69 stays below 1.2, so a unit stuck in another can still walk out. A deep overlap can
// give zero or less, so callers must check before using it as a circle.
float CollisionAvoidance::ShrunkRadius(const Entity& other, float time, Vector3& centre) const
{
    const IUnit& otherUnit = *other.IUnit();
    centre = otherUnit.basis.Basis().position + otherUnit.movePhysics.Velocity() * time;
    centre.y = 0.0f;
    float radius = otherUnit.movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
    Vector3 own = Position();
    own.y = 0.0f;
    const float separation = Vector3::Distance(own, centre) - Radius() - radius;
    if (separation < 0.0f)
        radius += separation - kOverlapMargin;
    return radius;
}

// Sweeps the unit's circle along direction, testing units first and then ground, and appends to
// both lists. Without collectAll it stops at the first blocker in list order, not the nearest, and
// overlapping then holds only units met up to there. If the lists came in empty, true with no
// blockers means that ground is in the way.
bool CollisionAvoidance::IsDirectionBlocked(EntityList& blockers, EntityList& overlapping, bool collectAll,
                                            const TriangleList& triangles, const EntityList& units,
                                            const Vector3& direction, float lookAhead, float time) const
{
    const float r = Radius();
    const Vector3 flat = FlatDirection(direction);
    const Vector2 start = Ground2(Position());
    const LineSegment2 sweep(start, Ground2(flat) * lookAhead);
    CollisionAvoidanceDebugRecord* record = DebugRecord();
    bool blocked = false;
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        const Entity& other = **i;
        const IUnit& otherUnit = *other.IUnit();
        bool blocks = false;
        if (!otherUnit.movePhysics.HasBoundingBox())
        {
            Vector3 centre;
            const float radius = ShrunkRadius(other, time, centre);
            // A radius below the full one is the sign that ShrunkRadius found an overlap.
            if (radius < otherUnit.movePhysics.GetBoundingRadius(UnitBoundingType::Collision))
                overlapping.PushBack(*i);
            Vector2 unused;
            // The sweep is a thin line, so the own radius is added to the other circle instead.
            // Mere contact blocks, and a circle shrunk to nothing never does.
            blocks = radius > 0.0f && sweep.Distance(Ground2(centre), unused) - (radius + r) <= 0.0f;
            if (record != nullptr)
                record->AddCircle(CollisionAvoidanceDebugRecord::TestedCircle{centre, radius, blocks});
        }
        else
        {
            const Box& box = otherUnit.movePhysics.GetBoundingBox();
            Vector3 normal;
            Vector3 own = Position();
            own.y = 0.0f;
            // Reaches from the own centre to the front edge of the circle at the end of the sweep.
            // An overlap shortens it: with r = 0.5, lookAhead = 1 and distance 0.3, it goes from
            // 1.5 to 1.5 - 0.21 = 1.29.
            float length = r + lookAhead;
            const float distance = box.DistanceToPoint(own, normal);
            if (distance < r)
            {
                overlapping.PushBack(*i);
                length = Max(0.0f, length - (r - distance + kOverlapMargin));
            }
            // The swept box begins at the own centre, so its middle lies half the length ahead. It
            // is as wide as the unit, runs along the direction and borrows the other box's height.
            const Vector3 centre = own + flat * (length * 0.5f);
            const Box swept(Basis(centre, centre + flat, Vector3(0.0f, 1.0f, 0.0f)),
                            Vector3(r, box.halfExtents.y, length * 0.5f));
            Vector3 axis;
            blocks = length > 0.0f && swept.Separation(box, axis) < 0.0f;
        }
        if (blocks)
        {
            blockers.PushBack(*i);
            blocked = true;
            if (!collectAll)
                break;
        }
    }
    // Ground is tested only when no unit blocks, and a hit adds nothing to blockers.
    for (TriangleList::ConstIterator t = triangles.Begin(); t != triangles.End() && !blocked; ++t)
    {
        for (int32_t k = 0; k < 3 && !blocked; ++k)
        {
            const Vector2 a = (*t)->Vertex(k)->Position();
            const Vector2 b = (*t)->Vertex((k + 1) % 3)->Position();
            // An edge needs only 0.4 of the own radius as clearance: with r = 0.5 the line may
            // pass an edge at 0.25 but not at 0.15.
            blocked = SegmentDistance(sweep, LineSegment2(a, b - a)) <= kTriangleClearance * r;
        }
    }
    if (record != nullptr)
    {
        const Vector3 from(start.x, 0.0f, start.y);
        record->AddSweep(CollisionAvoidanceDebugRecord::Sweep{from, from + flat * lookAhead, r, blocked});
    }
    return blocked;
}

// Turns away from the desired direction to one side, 1 or -1, until the sweep is free. The result
// is written only on success.
bool CollisionAvoidance::FindUnblockedDirection(Vector3& direction, const EntityList& units,
                                                const TriangleList& triangles, const Vector3& desired, float lookAhead,
                                                float time, int32_t side) const
{
    const Vector3 wanted = FlatDirection(desired);
    const float r = Radius();
    Vector3 current = wanted;
    float angle = 0.0f;
    const Entity* lastBlocker = nullptr;
    while (true)
    {
        EntityList blockers;
        EntityList overlapping;
        if (!IsDirectionBlocked(blockers, overlapping, false, triangles, units, current, lookAhead, time))
        {
            direction = current;
            return true;
        }
        float advance = 0.0f;
        const Entity* blocker = blockers.First();
        // A blocker's tangent is tried once. If the same unit is hit again in the next round, its
        // tangent was not enough and fixed steps take over. Blocked ground names no unit and also
        // gets fixed steps.
        if (blocker != nullptr && blocker != lastBlocker)
        {
            lastBlocker = blocker;
            if (!blocker->IUnit()->movePhysics.HasBoundingBox())
            {
                Vector3 centre;
                const float radius = ShrunkRadius(*blocker, time, centre);
                if (ASSERT_AS(radius > 0.f, "blockingCollisionCircle.radius > 0.f"))
                {
                    // Jump to the tangent of the blocker on this side, seen from the own circle's edge.
                    Vector3 own = Position();
                    own.y = 0.0f;
                    const Vector3 towards = FlatDirection(centre - own);
                    // After an overlap has been shrunk, this point lies 0.01 outside the blocker's
                    // circle, so tangents can still be drawn from it.
                    const Vector2 edge = Ground2(own + towards * r);
                    const Circle2 circle(Ground2(centre), radius);
                    const FixedVector<Vector2, 2> tangents = circle.TangentPoints(edge);
                    Vector2 target = edge;
                    if (tangents.Count() == 2)
                    {
                        target = tangents[side > 0 ? 1 : 0];
                        Vector2 out = target - circle.centre;
                        out.Normalize();
                        // Pushes the target outwards to leave room for the own circle: a blocker
                        // radius of 0.7 and r = 0.5 put it 0.7 + 0.5 + 0.1 = 1.3 from the
                        // blocker's centre.
                        target = target + out * (r + kTangentMargin);
                        // The tangent of the other side is the one that turns this way.
                        const Vector3 toFirst = FlatDirection(Vector3(target.x, 0.0f, target.y) - own);
                        if (SideOf(current, toFirst) * static_cast<float>(side) < 0.0f)
                        {
                            Vector2 other = tangents[side > 0 ? 0 : 1];
                            Vector2 otherOut = other - circle.centre;
                            otherOut.Normalize();
                            target = other + otherOut * (r + kTangentMargin);
                        }
                    }
                    const Vector3 toTarget = FlatDirection(Vector3(target.x, 0.0f, target.y) - own);
                    // Only a target on the side being searched may set the advance. Otherwise it
                    // stays 0 and the fixed step is used, so the search does not turn back.
                    if (SideOf(current, toTarget) * static_cast<float>(side) > 0.0f)
                        advance = Vector3::AngleBetween(current, toTarget);
                }
            }
        }
        // Turned from the current direction: the angles of successive blockers add up.
        angle += advance > 0.0f ? advance : kSideStep;
        // Half a turn is the bound because the search to the other side covers the rest.
        if (angle > kPi)
            return false;
        // Rotates the wanted direction by the whole sum rather than the current one by the last
        // advance, so rounding does not build up: advances of 0.5 and 0.3 give one turn of 0.8.
        current = Rotated(wanted, static_cast<float>(side) * angle);
    }
}

// Decides between two free directions by momentum, then by the path, then by facing; a later test
// runs only when the earlier ones see no clear difference. It never returns 0, which the caller
// keeps for no way found. The reason is used for debug output only.
int32_t CollisionAvoidance::ChooseSide(const Vector3& positive, const Vector3& negative, const Vector3& momentum,
                                       const NavMeshFunnelPath& funnelPath, const char*& reason) const
{
    const Vector3 flatMomentum = FlatDirection(momentum);
    // Angles that differ by less than kSideStep count as a tie, as the search itself may turn in
    // steps of that size.
    if (Abs(Vector3::AngleBetween(positive, flatMomentum) - Vector3::AngleBetween(negative, flatMomentum)) >= kSideStep)
    {
        if (Vector3::Dot(positive, flatMomentum) >= Vector3::Dot(negative, flatMomentum))
        {
            reason = "Chose Positive: Positive closer to momentum direction";
            return 1;
        }
        reason = "Chose Negative: Negative closer to momentum direction";
        return -1;
    }
    Vector3 from = Position();
    // Goes through the legs of the path in order. A leg from which both directions are about
    // equally far off says nothing, so the next one is asked.
    for (NavMeshFunnelPath::ConstIterator i = funnelPath.Begin(); i != funnelPath.End(); ++i)
    {
        const Vector3 to(i->position.x, 0.0f, i->position.y);
        const Vector3 way = FlatDirection(to - from);
        from = to;
        const float positiveAngle = Vector3::AngleBetween(positive, way);
        const float negativeAngle = Vector3::AngleBetween(negative, way);
        if (Abs(positiveAngle - negativeAngle) < kSideStep)
            continue;
        if (positiveAngle < negativeAngle)
        {
            reason = "Chose Positive: Positive closer to funnel direction";
            return 1;
        }
        reason = "Chose Negative: Negative closer to funnel direction";
        return -1;
    }
    const Vector3 facing = FlatDirection(unit.basis.Basis().rotation.GetRow(2));
    // The last test has no threshold, and an exact tie goes to the positive side.
    if (Vector3::Dot(positive, facing) >= Vector3::Dot(negative, facing))
    {
        reason = "Chose Positive: PositiveNegativeEqual but Positive closer to Forward";
        return 1;
    }
    reason = "Chose Negative: PositiveNegativeEqual but Negative closer to Forward";
    return -1;
}

// Searches both sides and turns the chosen one into a point. On false the point is left untouched,
// and UpdateCurrentDestination then pauses the unit.
bool CollisionAvoidance::FindUnblockedPath(Vector3& point, const TriangleList& triangles, const EntityList& units,
                                           const Vector3& desired, const Vector3& momentum,
                                           const NavMeshFunnelPath& funnelPath, float lookAhead, float time) const
{
    ProfilerScope scope("FindUnblockedPath");
    Vector3 positive;
    Vector3 negative;
    const bool foundPositive = FindUnblockedDirection(positive, units, triangles, desired, lookAhead, time, 1);
    const bool foundNegative = FindUnblockedDirection(negative, units, triangles, desired, lookAhead, time, -1);
    const char* reason = nullptr;
    int32_t side = 0;
    if (foundPositive && foundNegative)
        side = ChooseSide(positive, negative, momentum, funnelPath, reason);
    else if (foundPositive)
    {
        side = 1;
        reason = "Chose Positive: Positive only option";
    }
    else if (foundNegative)
    {
        side = -1;
        reason = "Chose Negative: Negative only option";
    }
    // The found flags go along with the directions, since a side that was not found has left its
    // vector unwritten.
    if (CollisionAvoidanceDebugRecord* record = DebugRecord())
        record->SetSides(foundPositive, positive, foundNegative, negative, side);
    if (IsDebugUnit())
    {
        OUTPUT_PRINT("Tick: %d", thisEntity.World()->GetTick());
        OUTPUT_PRINT("desiredDirection:\t\t%s", desired.ToString().GetBuffer());
        OUTPUT_PRINT("momentumDirection:\t\t%s", momentum.ToString().GetBuffer());
        OUTPUT_PRINT("foundPositiveDirection: %s", TrueOrFalse(foundPositive));
        if (foundPositive)
            OUTPUT_PRINT("positiveUnblockedDir:\t%s", positive.ToString().GetBuffer());
        OUTPUT_PRINT("foundNegativeDirection: %s", TrueOrFalse(foundNegative));
        if (foundNegative)
            OUTPUT_PRINT("negativeUnblockedDir:\t%s", negative.ToString().GetBuffer());
        if (reason != nullptr)
            OUTPUT_PRINT("Result: %s", reason);
    }
    if (side == 0)
        return false;
    // The goal lies lookAhead along the chosen direction and then takes its position from the
    // ground there, so the own height does not carry over.
    const Vector3 target = Position() + (side > 0 ? positive : negative) * lookAhead;
    point = thisEntity.World()->GetTerrainPropSurfaceForPhysics().GetGroundPosition(target.x, target.z);
    return true;
}

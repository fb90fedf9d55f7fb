// Collision avoidance of a moving unit: between the corner of its path that the unit heads for and
// the point it steers at in this update. It decides whether other units, or nearby blocked ground,
// stand in the way of the straight line to the corner; if so it looks for the nearest free
// direction on either side, chooses a side by momentum, then by the funnel path, then by facing,
// and steers one look-ahead length along it. Without progress it pauses and the unit waits on the
// spot until the way clears. Pushing overlapping units apart belongs to unit collision; this only
// chooses where a unit tries to go.
//
// A short-lived view over one unit's move, made for each refresh; all it keeps lives in the move's
// state. Geometry is on the ground plane (x, z).
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Type/List.h"
#include "Game/AI/NavMesh/NavMeshFunnelPathNode.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;
class IUnit;
struct CollisionAvoidanceDebugRecord;
class NavTriangle;
class UnitMovePhysics;

// The debug view of the client: whether the avoidance log is on, and the unit it is shown for.
// Only a world with a client reads them.
extern bool g_showCollisionAvoidance;
extern const Entity* g_collisionAvoidanceSelectedUnit;

class CollisionAvoidance
{
public:
    using TriangleList = List<NavTriangle*>;

    // The nearby-unit cache is refilled once it is older than this.
    static constexpr float kNearbyUnitsCacheSeconds = 0.24f;
    // Without getting this share of its top-speed travel away from its start in this time, a
    // unit pauses.
    static constexpr float kPauseSeconds = 5.0f;
    static constexpr float kPauseProgressShare = 0.5f;
    // The side search's step when no blocker gives a tangent to jump to.
    static constexpr float kSideStep = 0.08726647f;

    explicit CollisionAvoidance(Entity& unit);

    // The refresh at the world's tick.
    void UpdateCurrentDestination(int32_t tick);

    void GetPotentiallyBlockingNearbyUnits(EntityList& out, float lookAhead, float time, float now);
    void GetPotentiallyBlockingNearbyTriangles(TriangleList& out, float radius) const;
    bool IsPotentiallyBlocking(const Entity& other, float time) const;
    bool IsDirectionBlocked(EntityList& blockers, EntityList& overlapping, bool collectAll,
                            const TriangleList& triangles, const EntityList& units, const Vector3& direction,
                            float lookAhead, float time) const;
    // side is +1 or -1.
    bool FindUnblockedDirection(Vector3& direction, const EntityList& units, const TriangleList& triangles,
                                const Vector3& desired, float lookAhead, float time, int32_t side) const;
    bool FindUnblockedPath(Vector3& point, const TriangleList& triangles, const EntityList& units,
                           const Vector3& desired, const Vector3& momentum, const NavMeshFunnelPath& funnelPath,
                           float lookAhead, float time) const;
    bool IsDebugUnit() const;

private:
    const Vector3& Position() const;
    float Radius() const;
    // The flat direction from the unit to the corner it heads for.
    Vector3 DirectionToNextCorner() const;
    // With that direction worked out once for all the neighbours a refresh weighs.
    bool IsPotentiallyBlocking(const Entity& other, float time, const Vector3& toNext) const;
    // The circle of other as the sweeps see it: where it will be after time, shrunk by its overlap
    // with this unit (then other goes into overlapping when given).
    float ShrunkRadius(const Entity& other, float time, Vector3& centre) const;
    // The client's record, started for this unit, while this is the debug unit; null otherwise.
    CollisionAvoidanceDebugRecord* DebugRecord() const;
    void EndAvoidance();
    // The chosen side and the reason, in the decision's words.
    int32_t ChooseSide(const Vector3& positive, const Vector3& negative, const Vector3& momentum,
                       const NavMeshFunnelPath& funnelPath, const char*& reason) const;

    Entity& thisEntity;
    IUnit& unit;
    UnitMovePhysics& move;
};

// Keeps units from standing inside each other. In each collision update of the world's physics,
// every unit of the list being updated that can collide is tested against the units of its cells
// in the physics grid; an overlapping pair is pushed apart a little each step, and who gives way
// is decided by traits, push priorities, who moved last and who follows whom. Units that end up on
// blocked ground of the navigation mesh are pushed back out. A hero is only moved during the fast
// update and any other unit only during the slow one, so each moves at its own rate.
//
// Everything drawn comes from the physics' own stream, so host and clients push alike. Nothing
// here is archived: the pushes leave their results in the units' positions.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Entity/EntityList.h"

class Entity;
class IUnit;
class World;

class UnitCollision
{
public:
    // Added to an overlap, so that a pushed pair ends just apart.
    static constexpr float kOverlapMargin = 0.01f;
    // An overlap is worked off at about this many times its size per second.
    static constexpr float kDisplacementRate = 3.0f;

    explicit UnitCollision(World* world);
    UnitCollision(const UnitCollision&) = delete;
    UnitCollision& operator=(const UnitCollision&) = delete;

    // One collision update of a rate (isFast for the heroes' list): the collide pass over units,
    // the blocked-area pass over them, then every unit of skillShotCollisionUnits settles its
    // skill-shot contacts in list order and the list is emptied.
    void UpdateCollisions(const EntityList& units, EntityList& skillShotCollisionUnits, float dt, bool isFast);

    // The basic test: two different units that can both collide, neither limited to skill shots
    // (and terrain) against the other, and not a terrain-like unit of the other's own side.
    static bool CanCollide(const Entity& p, const Entity& r);
    // CanCollide, except that a hero that is not yielded to passes through units while either of
    // the two moves: a walking hero goes through what it cannot push.
    static bool CanUnitCollideWithUnit(const Entity& p, const Entity& r);
    // Whether a gives way to b; the hero rule lets a hero push non-heroes.
    static bool Yield(const Entity& a, const Entity& b, bool heroRule);

    // The signed distance between the two units' collision shapes, negative when they overlap, and
    // the horizontal direction from r towards p; direction is not a unit vector when none is
    // defined (both on one spot).
    static float Separation(const Entity& p, const Entity& r, Vector3& direction);

private:
    void CollidePass(const EntityList& units, float dt);
    // Pushes apart a pair that may collide and overlaps by distance (negative), as Separation
    // gave it with its direction.
    void Collide(Entity& p, Entity& r, float distance, Vector3 direction, float dt);
    // The first rule that applies decides who moves.
    void ResolvePush(Entity& p, Entity& r, float overlap, const Vector3& direction, float dt);
    // Moves unit along direction by min(overlap, overlap * dt * kDisplacementRate), onto the
    // ground and off blocked ground, when this update is the unit's rate.
    void Displace(Entity& unit, const Vector3& direction, float overlap, float dt, const Entity* displacing);
    void BlockedAreaPass(const EntityList& units, float dt);
    // A horizontal unit vector drawn from the physics' stream.
    Vector3 RandomDirection();

    World* world;
    // The units near the one being tested; kept to spare the node pool's churn.
    EntityList nearbyUnits;
    bool isFastUpdate = false;
};

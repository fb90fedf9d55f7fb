// The running state of a unit's move: speeds, the three destinations of this update, the
// collision avoidance's bookkeeping, whether the unit takes part in collisions, and the progress
// of the move's linear and angular parts.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedChecksum.h"
#include "Core/Type/KeptListChecksum.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/Movement/UnitMoveDestination.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsEnums.h"

class Entity;

class UnitMovePhysicsState : public Archivable, public Checksummable
{
public:
    // The keys of the fields below in their order; the done states as numbers; the entity
    // references through the registry of the world state being read or written.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Every field in order (floats by their bits, booleans as 1 or 0, ids, done states' numbers),
    // the nearby-unit cache by its ids; a 32-bit wrap-around sum.
    void GetChecksum(int32_t& checksum) const override;

    // Avoidance ends: not avoiding, not paused, no unit avoided.
    void EndAvoidingCollision();
    // Forgets every reference to the entity.
    void ClearReferencesTo(const Entity* entity);
    // Every unit of the world goes: every reference to a unit is let go of, without telling anyone.
    void ForgetUnits();

    Vector3 previousPosition;
    // A speed floor for the next update, consumed (back to -1) when used.
    float restoreSpeed = -1.0f;
    // Displacement of the last update divided by its step.
    Vector3 velocity;
    // Signed, radians per second.
    float angularSpeed = 0.0f;
    float angleToTarget = 0.0f;
    float angularTimeToDestination = 0.0f;
    // The point the unit steers at in this update.
    UnitMoveDestination currentDestination;
    // The next corner of the navigation path.
    UnitMoveDestination nextPathDestination;
    UnitMoveDestination finalDestination;
    bool avoidingCollision = false;
    bool avoidingCollisionPaused = false;
    float avoidCollisionStartTime = -1.0f;
    Vector3 avoidCollisionStartPosition;
    float avoidCollisionMaxDistanceFromStartPosition = -1.0f;
    Entity* avoidCollisionUnit = nullptr;
    // The unit takes part in unit collision this tick.
    bool canUnitCollide = false;
    float nearbyUnitsCacheTime = -1.0f;
    // Units that may block the way, refreshed by time.
    EntityList nearbyUnitsCache;
    // Set by collision avoidance while it turns the unit.
    bool isTurning = false;
    UnitMoveDoneState doneLinearState = UnitMoveDoneState::Invalid;
    UnitMoveDoneState doneAngularState = UnitMoveDoneState::Invalid;

private:
    // The motion changes every step the unit moves, the plan at a waypoint or an avoidance: kept
    // apart, a moving unit sums only its motion again, and a standing one neither. The unit
    // avoided is summed afresh.
    ComparedChecksum<Vector3, Vector3, float, float, float, bool> motionSum;
    ComparedChecksum<float, UnitMoveDestination, UnitMoveDestination, UnitMoveDestination, bool, bool, float, Vector3,
                     float, bool, float, UnitMoveDoneState, UnitMoveDoneState>
        planSum;
    // The cache is refilled by a clear and appends, and loses a unit before it is released
    // (ClearReferencesTo, ForgetUnits).
    KeptListChecksum<Entity*> nearbyUnitsCacheSum;

    template <typename Io>
    void Visit(Io& io);
};

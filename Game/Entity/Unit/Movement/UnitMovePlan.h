// The values of a unit's move that change at a waypoint, an avoidance or the end of a part, not
// every step. A base of the move's state, so that its checksum compares them as one block of
// bytes; the destinations lead, so the block has no padding inside.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Entity/Unit/Movement/UnitMoveDestination.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsEnums.h"

struct UnitMovePlan
{
    // The point the unit steers at in this update.
    UnitMoveDestination currentDestination;
    // The next corner of the navigation path.
    UnitMoveDestination nextPathDestination;
    UnitMoveDestination finalDestination;
    // A speed floor for the next update, consumed (back to -1) when used.
    float restoreSpeed = -1.0f;
    float avoidCollisionStartTime = -1.0f;
    Vector3 avoidCollisionStartPosition;
    float avoidCollisionMaxDistanceFromStartPosition = -1.0f;
    float nearbyUnitsCacheTime = -1.0f;
    UnitMoveDoneState doneLinearState = UnitMoveDoneState::Invalid;
    UnitMoveDoneState doneAngularState = UnitMoveDoneState::Invalid;
    bool avoidingCollision = false;
    bool avoidingCollisionPaused = false;
    // The unit takes part in unit collision this tick.
    bool canUnitCollide = false;
};

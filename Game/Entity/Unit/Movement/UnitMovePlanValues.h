// The plain values of a unit's move plan: the speed floor, the collision avoidance's bookkeeping,
// whether the unit collides and the progress of the move's parts. A base of the plan, so that its
// checksum compares them as one block of bytes; the flags come last, so the block has no padding
// inside.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsEnums.h"

struct UnitMovePlanValues
{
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

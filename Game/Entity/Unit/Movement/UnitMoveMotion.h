// The values of a unit's move that change every step it moves or turns. A base of the move's
// state, so that its checksum compares them as one block of bytes.
#pragma once

#include "Core/Math/Vector3.h"

struct UnitMoveMotion
{
    Vector3 previousPosition;
    // Displacement of the last update divided by its step.
    Vector3 velocity;
    // Signed, radians per second.
    float angularSpeed = 0.0f;
    float angleToTarget = 0.0f;
    float angularTimeToDestination = 0.0f;
    // Set by collision avoidance while it turns the unit.
    bool isTurning = false;
};

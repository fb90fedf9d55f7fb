// Where a move point lies and which way the unit should face or travel there: the plain values of
// a destination, a base of it, so that a move's checksum compares both vectors as one block of
// bytes without the destination's table pointers.
#pragma once

#include "Core/Math/Vector3.h"

struct UnitMoveWaypoint
{
    Vector3 position;
    Vector3 forward;
};

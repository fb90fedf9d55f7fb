// The values of a unit's move that change at a waypoint, an avoidance or the end of a part, not
// every step: the plain values (a base) and the three destinations.
#pragma once

#include "Game/Entity/Unit/Movement/UnitMoveDestination.h"
#include "Game/Entity/Unit/Movement/UnitMovePlanValues.h"

struct UnitMovePlan : UnitMovePlanValues
{
    // The point the unit steers at in this update.
    UnitMoveDestination currentDestination;
    // The next corner of the navigation path.
    UnitMoveDestination nextPathDestination;
    UnitMoveDestination finalDestination;
};

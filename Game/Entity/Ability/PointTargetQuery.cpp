/*
 * Judges the filled-in flags one requirement at a time; with the defaults untouched, isPointValid
 * alone refuses the point.
 */
#include "Game/Entity/Ability/PointTargetQuery.h"

bool PointTargetQuery::IsValid() const
{
    if (checkRange && !canMoveLinear && !isInRange)
        return false;
    if (!isPointValid)
        return false;
    if (requiresDetection && !isDetected)
        return false;
    return !requiresValidNearbyUnit || hasValidNearbyUnit;
}

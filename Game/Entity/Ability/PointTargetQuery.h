// What an ability says about a point as the target of its active action: whether the owner can
// walk towards it or already reaches it, whether the ground there is acceptable, whether the owner's
// team sees it and whether a fitting unit of the team stands near it. The range counts only when a
// caller sets checkRange.
#pragma once

struct PointTargetQuery
{
    // Every requirement that is set is met; the range only when checkRange is set, and then the
    // owner may also walk into range.
    bool IsValid() const;

    bool checkRange = false;
    bool canMoveLinear = false;
    bool isInRange = false;
    bool isPointValid = false;
    bool requiresDetection = false;
    bool isDetected = false;
    bool requiresValidNearbyUnit = false;
    bool hasValidNearbyUnit = false;
};

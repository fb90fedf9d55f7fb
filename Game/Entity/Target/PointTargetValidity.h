// Whether a point may be aimed at, as the ability's point-target check fills it in beside the
// target filters: range, navigation mesh, detection and a valid unit nearby.
#pragma once

#include "Game/Input/Feedback/InputFeedbackId.h"

struct PointTargetValidity
{
    // False when the point is out of range and cannot come into range, off the navigation mesh,
    // undetected where detection is required, or without a valid unit nearby where one is required.
    bool IsValid() const { return FailureFeedback() == InputFeedbackId::Invalid; }
    // The feedback of the first of those failures, Invalid when the point is valid.
    InputFeedbackId FailureFeedback() const
    {
        if (requiresInRange && !isInRange && !canBeInRange)
            return InputFeedbackId::PointTargetFailedUnableToBeInRange;
        if (!isOnValidNavMesh)
            return InputFeedbackId::PointTargetFailedInvalidNavMesh;
        if (requiresDetection && !isDetected)
            return InputFeedbackId::PointTargetFailedNotDetected;
        if (requiresValidNearbyUnit && !hasValidNearbyUnit)
            return InputFeedbackId::PointTargetFailedNoValidNearbyUnit;
        return InputFeedbackId::Invalid;
    }

    bool requiresInRange = false;
    bool isInRange = false;
    bool canBeInRange = false;
    bool isOnValidNavMesh = false;
    bool requiresDetection = false;
    bool isDetected = false;
    bool requiresValidNearbyUnit = false;
    bool hasValidNearbyUnit = false;
};

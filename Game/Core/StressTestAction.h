// One command a stress-test client's hero gave, kept for the overlay: who gave it, its kind and
// what it aimed at.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/String/FixedString.h"
#include "Game/Core/StressTestActionType.h"

#include <cstdint>

struct StressTestAction
{
    static constexpr int32_t kFlagTargetUnit = 1;
    static constexpr int32_t kFlagTargetEntity = 2;
    static constexpr int32_t kFlagTargetPosition = 4;

    int32_t playerId = -1;
    StressTestActionType type = StressTestActionType::Invalid;
    // The unit aimed at, -1 for none.
    int32_t targetUnitId = -1;
    // The definition bought, sold or used, empty for none.
    FixedString<81> targetEntity;
    Vector3 targetPosition;
    // Which of the targets apply (kFlag...).
    int32_t flags = 0;
};

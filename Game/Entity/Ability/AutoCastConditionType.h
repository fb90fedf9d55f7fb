// The kinds of auto-cast conditions; the kind selects which condition record is read after it.
#pragma once

#include "Core/Type/EnumNames.h"

enum class AutoCastConditionType : int32_t
{
    Invalid = -1,
    None = 0,
    MustBeInCombat,
    HasNearbyFriendliesInCombat,
    SatisfiesTargetConstraint,
    SatisfiesWorldActionConstraint,
    SatisfiesTargetFilter,
    SatisfiesFarmLaneLastHit,
    SatisfiesFarmLaneHarass,
    HasHitPointsLessThanPercent,
    Not,
    And,
    Or,
};
constexpr int32_t kAutoCastConditionTypeCount = 12;
const EnumNames& GetEnumNames(AutoCastConditionType);

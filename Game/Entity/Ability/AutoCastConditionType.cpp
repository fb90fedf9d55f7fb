/*
 * Gives the auto-cast condition kinds their text names, matched to the enum by position.
 */
#include "Game/Entity/Ability/AutoCastConditionType.h"

static_assert(static_cast<int32_t>(AutoCastConditionType::Or) + 1 == kAutoCastConditionTypeCount);
// A kind inserted in the enum needs its name at the same place here.
DEFINE_ENUM_NAMES(AutoCastConditionType, kAutoCastConditionTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "None",
                  "MustBeInCombat", "HasNearbyFriendliesInCombat", "SatisfiesTargetConstraint",
                  "SatisfiesWorldActionConstraint", "SatisfiesTargetFilter", "SatisfiesFarmLaneLastHit",
                  "SatisfiesFarmLaneHarass", "HasHitPointsLessThanPercent", "Not", "And", "Or")

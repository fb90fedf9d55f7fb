// The kinds of auto-cast conditions; the kind selects which condition record is read after it.
#pragma once

#include "Core/Type/EnumNames.h"

// The order gives the numeric values, so Or has to stay last: the .cpp checks that its value plus
// one is the count, and lists the names in this same order.
#define AUTO_CAST_CONDITION_TYPE_VALUES(VALUE) \
    VALUE(None)                                \
    VALUE(MustBeInCombat)                      \
    VALUE(HasNearbyFriendliesInCombat)         \
    VALUE(SatisfiesTargetConstraint)           \
    VALUE(SatisfiesWorldActionConstraint)      \
    VALUE(SatisfiesTargetFilter)               \
    VALUE(SatisfiesFarmLaneLastHit)            \
    VALUE(SatisfiesFarmLaneHarass)             \
    VALUE(HasHitPointsLessThanPercent)         \
    VALUE(Not)                                 \
    VALUE(And)                                 \
    VALUE(Or)
// None counts as a kind too, which makes the count twelve.
DEFINE_LISTED_ENUM(AutoCastConditionType, kAutoCastConditionTypeCount, AUTO_CAST_CONDITION_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

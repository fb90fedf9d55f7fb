// The random actions of the stress test's heroes; -1 is named "Invalid" too.
#pragma once

#include "Core/Type/EnumNames.h"

// Names the action kinds once and hands the list to DEFINE_LISTED_ENUM, which makes
// StressTestActionType and kStressTestActionTypeCount from it. A new kind is one more VALUE line,
// with a backslash ending the line before it.
#define STRESS_TEST_ACTION_TYPE_VALUES(VALUE) \
    VALUE(HeroMoveToPosition)                 \
    VALUE(HeroUseAbility)                     \
    VALUE(HeroAttackTarget)                   \
    VALUE(HeroPurchaseItem)                   \
    VALUE(HeroSellItem)                       \
    VALUE(HeroUseItemAbility)                 \
    VALUE(HeroPurchaseGlyph)                  \
    VALUE(HeroUseGlyphAbility)
DEFINE_LISTED_ENUM(StressTestActionType, kStressTestActionTypeCount, STRESS_TEST_ACTION_TYPE_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)

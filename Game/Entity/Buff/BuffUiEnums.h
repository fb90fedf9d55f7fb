// How a buff shows in the buff window: when, with which number and which duration bar.
#pragma once

#include "Core/Type/EnumNames.h"

// The list takes the macro to apply as its argument, so the values are written once and
// DEFINE_LISTED_ENUM can expand them as it needs. Their order matters: the source file lists the
// names in the same order and its assert expects the last entry here to stay last.
#define BUFF_WINDOW_VISIBILITY_VALUES(VALUE) \
    VALUE(Never)                             \
    VALUE(Always)                            \
    VALUE(BuffFloatValueGreaterThanZero)
// The count named here is the one the source file checks. Adding a value means extending the list
// above, the names in the source file and, if it comes last, the enumerator in the assert.
DEFINE_LISTED_ENUM(BuffWindowVisibility, kBuffWindowVisibilityCount, BUFF_WINDOW_VISIBILITY_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define BUFF_NUMBER_TYPE_VALUES(VALUE)     \
    VALUE(None)                            \
    VALUE(StackCount)                      \
    VALUE(BuffFloatValue)                  \
    VALUE(BuffFloatValueIfGreaterThanZero) \
    VALUE(BuffFloatValueIfGreaterThanOne)
DEFINE_LISTED_ENUM(BuffNumberType, kBuffNumberTypeCount, BUFF_NUMBER_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define DURATION_BAR_VISIBILITY_VALUES(VALUE) \
    VALUE(Never)                              \
    VALUE(Always)                             \
    VALUE(BuffFloatValueGreaterThanZero)
DEFINE_LISTED_ENUM(DurationBarVisibility, kDurationBarVisibilityCount, DURATION_BAR_VISIBILITY_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define DURATION_BAR_ALGORITHM_VALUES(VALUE)    \
    VALUE(CalculateFromFinishConditions)        \
    VALUE(CalculateFromParentFinishConditions)  \
    VALUE(WorldTimeBuffFloatValueComparison)    \
    VALUE(CalculateFromQuestRewardItemLifetime) \
    VALUE(CalculateFromSourceAbilityPassiveCooldown)
DEFINE_LISTED_ENUM(DurationBarAlgorithm, kDurationBarAlgorithmCount, DURATION_BAR_ALGORITHM_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

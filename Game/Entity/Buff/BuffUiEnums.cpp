/*
 * Gives the four enums of the buff window their text names and checks at compile time, enum by
 * enum, that the last value still matches the count the names are listed for.
 */
#include "Game/Entity/Buff/BuffUiEnums.h"

// The last value plus one must equal the count: three names mean the last value is 2. A value
// appended to the enum without touching this file stops the build here.
static_assert(static_cast<int32_t>(BuffWindowVisibility::BuffFloatValueGreaterThanZero) + 1 ==
              kBuffWindowVisibilityCount);
// The assert above does not look at the strings, so a value inserted or moved in the enum needs
// its name at the same position here.
DEFINE_ENUM_NAMES(BuffWindowVisibility, kBuffWindowVisibilityCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Never",
                  "Always", "BuffFloatValueGreaterThanZero")

static_assert(static_cast<int32_t>(BuffNumberType::BuffFloatValueIfGreaterThanOne) + 1 == kBuffNumberTypeCount);
DEFINE_ENUM_NAMES(BuffNumberType, kBuffNumberTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "None", "StackCount",
                  "BuffFloatValue", "BuffFloatValueIfGreaterThanZero", "BuffFloatValueIfGreaterThanOne")

static_assert(static_cast<int32_t>(DurationBarVisibility::BuffFloatValueGreaterThanZero) + 1 ==
              kDurationBarVisibilityCount);
DEFINE_ENUM_NAMES(DurationBarVisibility, kDurationBarVisibilityCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Never",
                  "Always", "BuffFloatValueGreaterThanZero")

static_assert(static_cast<int32_t>(DurationBarAlgorithm::CalculateFromSourceAbilityPassiveCooldown) + 1 ==
              kDurationBarAlgorithmCount);
DEFINE_ENUM_NAMES(DurationBarAlgorithm, kDurationBarAlgorithmCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "CalculateFromFinishConditions", "CalculateFromParentFinishConditions",
                  "WorldTimeBuffFloatValueComparison", "CalculateFromQuestRewardItemLifetime",
                  "CalculateFromSourceAbilityPassiveCooldown")

// How a buff shows in the buff window: when, with which number and which duration bar.
#pragma once

#include "Core/Type/EnumNames.h"

enum class BuffWindowVisibility : int32_t
{
    Invalid = -1,
    Never = 0,
    Always,
    BuffFloatValueGreaterThanZero,
};
constexpr int32_t kBuffWindowVisibilityCount = 3;
const EnumNames& GetEnumNames(BuffWindowVisibility);

enum class BuffNumberType : int32_t
{
    Invalid = -1,
    None = 0,
    StackCount,
    BuffFloatValue,
    BuffFloatValueIfGreaterThanZero,
    BuffFloatValueIfGreaterThanOne,
};
constexpr int32_t kBuffNumberTypeCount = 5;
const EnumNames& GetEnumNames(BuffNumberType);

enum class DurationBarVisibility : int32_t
{
    Invalid = -1,
    Never = 0,
    Always,
    BuffFloatValueGreaterThanZero,
};
constexpr int32_t kDurationBarVisibilityCount = 3;
const EnumNames& GetEnumNames(DurationBarVisibility);

enum class DurationBarAlgorithm : int32_t
{
    Invalid = -1,
    CalculateFromFinishConditions = 0,
    CalculateFromParentFinishConditions,
    WorldTimeBuffFloatValueComparison,
    CalculateFromQuestRewardItemLifetime,
    CalculateFromSourceAbilityPassiveCooldown,
};
constexpr int32_t kDurationBarAlgorithmCount = 5;
const EnumNames& GetEnumNames(DurationBarAlgorithm);

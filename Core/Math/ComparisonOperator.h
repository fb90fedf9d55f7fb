// How a comparison in a data definition compares its two sides.
#pragma once

#include "Core/Type/EnumNames.h"

enum class ComparisonOperator : int32_t
{
    Invalid = -1,
    LessThan = 0,
    LessThanEqualTo,
    EqualTo,
    EqualToLessOne,
    GreaterThanEqualTo,
    GreaterThan,
};
constexpr int32_t kComparisonOperatorCount = 6;
const EnumNames& GetEnumNames(ComparisonOperator);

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

// lhs op rhs. For floats EqualTo and EqualToLessOne allow a difference of less
// than 0.0001. Any other op asserts "false" and gives false.
bool Compare(ComparisonOperator op, float lhs, float rhs);
bool Compare(ComparisonOperator op, int32_t lhs, int32_t rhs);

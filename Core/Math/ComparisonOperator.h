// How a comparison in a data definition compares its two sides.
#pragma once

#include "Core/Type/EnumNames.h"

#define COMPARISON_OPERATOR_VALUES(VALUE) \
    VALUE(LessThan)                       \
    VALUE(LessThanEqualTo)                \
    VALUE(EqualTo)                        \
    VALUE(EqualToLessOne)                 \
    VALUE(GreaterThanEqualTo)             \
    VALUE(GreaterThan)
DEFINE_LISTED_ENUM(ComparisonOperator, kComparisonOperatorCount, COMPARISON_OPERATOR_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

// lhs op rhs. For floats EqualTo and EqualToLessOne allow a difference of less
// than 0.0001. Any other op asserts "false" and gives false.
bool Compare(ComparisonOperator op, float lhs, float rhs);
bool Compare(ComparisonOperator op, int32_t lhs, int32_t rhs);

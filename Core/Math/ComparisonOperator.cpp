#include "Core/Math/ComparisonOperator.h"

static_assert(static_cast<int32_t>(ComparisonOperator::GreaterThan) + 1 == kComparisonOperatorCount);
DEFINE_ENUM_NAMES(ComparisonOperator, kComparisonOperatorCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "LessThan", "LessThanEqualTo", "EqualTo", "EqualToLessOne", "GreaterThanEqualTo",
                  "GreaterThan")

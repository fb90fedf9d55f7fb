/*
 * Applies a comparison chosen at run time to two floats or two integers. Float equality has a
 * tolerance while the ordering operators are exact, so 1.00005 is both equal to and greater than
 * 1.
 */
#include "Core/Math/ComparisonOperator.h"

#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr float kEqualTolerance = 0.0001f;
}

bool Compare(ComparisonOperator op, float lhs, float rhs)
{
    switch (op)
    {
    case ComparisonOperator::LessThan:
        return lhs < rhs;
    case ComparisonOperator::LessThanEqualTo:
        return lhs <= rhs;
    case ComparisonOperator::EqualTo:
        return IsEqual(lhs, rhs, kEqualTolerance);
    case ComparisonOperator::EqualToLessOne:
        // The left side must be one below the right: 4 against 5 holds, 5 against 4 does not.
        return IsEqual(lhs, rhs - 1.0f, kEqualTolerance);
    case ComparisonOperator::GreaterThanEqualTo:
        return lhs >= rhs;
    case ComparisonOperator::GreaterThan:
        return lhs > rhs;
    default:
        // A value outside the enumerators asserts and compares as false.
        ASSERT(false);
        return false;
    }
}

bool Compare(ComparisonOperator op, int32_t lhs, int32_t rhs)
{
    switch (op)
    {
    case ComparisonOperator::LessThan:
        return lhs < rhs;
    case ComparisonOperator::LessThanEqualTo:
        return lhs <= rhs;
    case ComparisonOperator::EqualTo:
        return lhs == rhs;
    case ComparisonOperator::EqualToLessOne:
        // Widened because subtracting 1 from the smallest int32_t would overflow.
        return static_cast<int64_t>(lhs) == static_cast<int64_t>(rhs) - 1;
    case ComparisonOperator::GreaterThanEqualTo:
        return lhs >= rhs;
    case ComparisonOperator::GreaterThan:
        return lhs > rhs;
    default:
        ASSERT(false);
        return false;
    }
}

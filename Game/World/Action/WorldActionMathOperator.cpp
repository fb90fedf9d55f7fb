/*
 * Holds the arithmetic behind the operators, working on plain floats with no knowledge of where
 * they came from. GetEvaluateType sorts an operator into one of four shapes, and there is one
 * function for each shape; a caller asks for the shape first and then calls the function that
 * fits. Each of these functions checks the shape again and returns a fixed fallback if it does not
 * fit. ToInteger stands apart and brings a float result into the range of int32_t.
 */
#include "Game/World/Action/WorldActionMathOperator.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Utility/Output.h"

#include <cmath>
#include <limits>

EvaluateType WorldActionMathOperator::GetEvaluateType(WorldActionMathOperatorType e)
{
    switch (e)
    {
    case WorldActionMathOperatorType::Add:
    case WorldActionMathOperatorType::Subtract:
    case WorldActionMathOperatorType::Multiply:
    case WorldActionMathOperatorType::Divide:
    case WorldActionMathOperatorType::Mod:
    case WorldActionMathOperatorType::Assign:
    case WorldActionMathOperatorType::Max:
    case WorldActionMathOperatorType::Min:
    case WorldActionMathOperatorType::Negate:
    case WorldActionMathOperatorType::Roof:
    case WorldActionMathOperatorType::Floor:
        return EvaluateType::Normal;
    case WorldActionMathOperatorType::ConstrainedLerp:
        return EvaluateType::ConstrainedLerp;
    case WorldActionMathOperatorType::WorldTimeOffsetPercentage:
        return EvaluateType::WorldTimeOffsetPercentage;
    case WorldActionMathOperatorType::RandomInRange:
        return EvaluateType::RandomInRange;
    default:
        // Reached by Invalid and by an operator that has no case above.
        ASSERT(false);
        return EvaluateType::Invalid;
    }
}

float WorldActionMathOperator::Evaluate(WorldActionMathOperatorType e, float x, float operand)
{
    if (!ASSERT_AS(GetEvaluateType(e) == EvaluateType::Normal, "GetEvaluateType(e) == EvaluateType::Normal"))
        return 0.0f;
    switch (e)
    {
    case WorldActionMathOperatorType::Add:
        return x + operand;
    case WorldActionMathOperatorType::Subtract:
        return x - operand;
    case WorldActionMathOperatorType::Multiply:
        return x * operand;
    case WorldActionMathOperatorType::Divide:
        // Only a positive divisor divides: 10 by 4 gives 2.5, while 0, a negative number or NaN
        // gives 0.
        return operand > 0.0f ? x / operand : 0.0f;
    case WorldActionMathOperatorType::Mod:
        // The library's remainder by 0 is NaN, which must not reach the simulation.
        if (!ASSERT_AS(operand != 0.0f, "operand != 0.f"))
            return 0.0f;
        return FMod(x, operand);
    case WorldActionMathOperatorType::Assign:
        return operand;
    case WorldActionMathOperatorType::Max:
        return Max(x, operand);
    case WorldActionMathOperatorType::Min:
        return Min(x, operand);
    case WorldActionMathOperatorType::Negate:
        return -x;
    case WorldActionMathOperatorType::Roof:
        return Ceil(x);
    case WorldActionMathOperatorType::Floor:
        return Floor(x);
    default:
        return 0.0f;
    }
}

// Maps x from the constraint range onto the value range and holds the end values outside it. The
// operator serves only for the check.
float WorldActionMathOperator::ConstrainedLerp(WorldActionMathOperatorType e, float valueAtMin, float valueAtMax,
                                               float minConstraint, float maxConstraint, float x)
{
    if (!ASSERT_AS(GetEvaluateType(e) == EvaluateType::ConstrainedLerp,
                   "GetEvaluateType(e) == EvaluateType::ConstrainedLerp"))
        return valueAtMin;
    ASSERT(maxConstraint >= minConstraint);
    // Tested before the upper end, so with equal constraints an x exactly on them gives
    // valueAtMin.
    if (x <= minConstraint)
        return valueAtMin;
    // Reached whenever the constraints are equal, so the division below never divides by 0.
    if (x >= maxConstraint)
        return valueAtMax;
    // With values 10 to 30, constraints 0 to 5 and x = 2: 20 * 2 = 40, 40 / 5 = 8, result 18. A
    // valueAtMax below valueAtMin makes the span negative and the result falls as x grows.
    const float valueSpan = valueAtMax - valueAtMin;
    const float progress = x - minConstraint;
    const float scaled = valueSpan * progress;
    const float constraintSpan = maxConstraint - minConstraint;
    const float fraction = scaled / constraintSpan;
    return valueAtMin + fraction;
}

float WorldActionMathOperator::WorldTimeOffsetPercentage(WorldActionMathOperatorType e, float worldTime,
                                                         float timeOffset, float endTime)
{
    // The offset is checked together with the operator because it is the divisor below; 0, a
    // negative number or NaN ends here with 1.
    if (!ASSERT_AS(GetEvaluateType(e) == EvaluateType::WorldTimeOffsetPercentage && timeOffset > 0.0f,
                   "GetEvaluateType(e) == EvaluateType::WorldTimeOffsetPercentage && timeOffset > 0.f"))
        return 1.0f;
    // With an offset of 10 and an end time of 100, time 95 gives (95 + 10 - 100) / 10 = 0.5, and
    // time 100 gives 1. Before time 90 the result is negative, as only the upper end is limited.
    const float shifted = worldTime + timeOffset;
    const float sinceStart = shifted - endTime;
    const float percentage = sinceStart / timeOffset;
    return Min(percentage, 1.0f);
}

float WorldActionMathOperator::RandomInRange(WorldActionMathOperatorType e, RandomStream& stream, float floor,
                                             float roof)
{
    // A wrong operator returns before the draw, so the stream does not advance.
    if (!ASSERT_AS(GetEvaluateType(e) == EvaluateType::RandomInRange,
                   "GetEvaluateType(e) == EvaluateType::RandomInRange"))
        return 0.0f;
    // Reports only: a reversed range still draws, and the negative span then leads down from floor
    // towards roof.
    ASSERT_AS(roof >= floor, "maxV >= minV");
    // Exactly one draw for each call that gets this far, even if floor equals roof. A draw of 0.25
    // in the range 2 to 6 gives 2 + 0.25 * 4 = 3.
    const float u = stream.NextFloat();
    const float span = roof - floor;
    const float offset = u * span;
    return floor + offset;
}

int32_t WorldActionMathOperator::ToInteger(float value)
{
    // Converting NaN or a number outside the range is undefined, so both are caught first.
    if (!ASSERT_AS(!std::isnan(value), "!IsNaN(value)"))
        return 0;
    // This is 2 to the power 31, which a float holds exactly. The largest int32_t, one less, has
    // no float of its own and would round up to this number, hence the strict comparison below.
    constexpr float kAboveLargest = 2147483648.0f;
    if (!ASSERT_AS(value < kAboveLargest, "value <= INT_MAX"))
        return std::numeric_limits<int32_t>::max();
    // The lower bound itself is allowed, as it is exactly the smallest int32_t. Infinities are
    // caught by these two tests and give the nearest limit.
    if (!ASSERT_AS(value >= -kAboveLargest, "value >= INT_MIN"))
        return std::numeric_limits<int32_t>::min();
    // The cast drops the fraction towards 0: 2.9 becomes 2 and -2.9 becomes -2.
    return static_cast<int32_t>(value);
}

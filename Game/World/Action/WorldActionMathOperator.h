// The arithmetic of the world-action math operators, free of any params: the number each operator
// makes of a current value and its operands. The records that read operands from value tables
// (WorldActionMathOperation) and the tooltip both come here for the result.
#pragma once

#include "Game/World/Action/WorldActionKindEnums.h"

#include <cstdint>

class RandomStream;

// Which operands an operator takes, and so which of the forms below evaluates it.
enum class EvaluateType
{
    Invalid = -1,
    Normal,
    ConstrainedLerp,
    WorldTimeOffsetPercentage,
    RandomInRange,
};

namespace WorldActionMathOperator
{
// An operator outside the enumeration reports "false" and has no evaluate type.
EvaluateType GetEvaluateType(WorldActionMathOperatorType e);

// The Normal operators on x and operand; 0 for another operator. Divide by 0 or less gives 0, and so
// does Mod by 0 (reported: the remainder would be NaN).
float Evaluate(WorldActionMathOperatorType e, float x, float operand);
// valueAtMin up to minConstraint, valueAtMax from maxConstraint on, linear in between.
float ConstrainedLerp(WorldActionMathOperatorType e, float valueAtMin, float valueAtMax, float minConstraint,
                      float maxConstraint, float x);
// How far worldTime is into the window of timeOffset seconds that closes at endTime, capped at 1
// and negative before the window opens; 1 for an offset that is not positive.
float WorldTimeOffsetPercentage(WorldActionMathOperatorType e, float worldTime, float timeOffset, float endTime);
// One draw from stream, uniform between floor and roof; no draw and 0 for another operator.
float RandomInRange(WorldActionMathOperatorType e, RandomStream& stream, float floor, float roof);

// The integer a world action makes of a number (a charge, a count, a level, an index): truncated
// towards zero; NaN gives 0 and a number beyond the integer range its nearest end, both reported.
int32_t ToInteger(float value);
}

// The arithmetic of a tooltip's compound value: four operators, with the same division rule as the
// simulation's operators.
#pragma once

#include "Game/World/Action/WorldActionKindEnums.h"

namespace WorldActionInfoCardMathOperator
{
// Divide only by an operand greater than 0, else 0; an operator outside the list reports "false" and
// gives 0.
float Evaluate(WorldActionInfoCardMathOperatorType e, float x, float operand);
}

/*
 * Computes one arithmetic step on two floats and keeps no state.
 */
#include "Game/World/Action/WorldActionInfoCardMathOperator.h"

#include "Core/Utility/Output.h"

float WorldActionInfoCardMathOperator::Evaluate(WorldActionInfoCardMathOperatorType e, float x, float operand)
{
    switch (e)
    {
    case WorldActionInfoCardMathOperatorType::Add:
        return x + operand;
    case WorldActionInfoCardMathOperatorType::Subtract:
        return x - operand;
    case WorldActionInfoCardMathOperatorType::Multiply:
        return x * operand;
    case WorldActionInfoCardMathOperatorType::Divide:
        // 10 divided by 4 gives 2.5, but 10 divided by 0 or by -4 gives 0; a NaN operand also
        // fails the test.
        return operand > 0.0f ? x / operand : 0.0f;
    default:
        ASSERT(false);
        return 0.0f;
    }
}

/*
 * Turns the stored value types of one operation into numbers and hands them to the matching
 * function of WorldActionMathOperator. The operator's evaluate type drives both halves: Evaluate
 * uses it to choose which operands to look up, and Visit uses it to choose which operand keys to
 * archive. The two switches must therefore agree, or an operator would compute with operands that
 * were never read.
 */
#include "Game/World/Action/WorldActionMathOperation.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/World/Action/WorldActionMathOperator.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

float WorldActionMathOperation::Evaluate(const WorldActionParams& params, float x, Entity* primary,
                                         Entity* secondary) const
{
    // Binds the parameters and both entities once, so every operand of the operation is looked up
    // for the same pair.
    const auto value = [&](WorldActionValueType type) { return params.GetValue(type, primary, secondary); };
    switch (WorldActionMathOperator::GetEvaluateType(operatorType))
    {
    case EvaluateType::Normal:
        // The operand is looked up even for Negate, Roof and Floor, which ignore it.
        return WorldActionMathOperator::Evaluate(operatorType, x, value(operandValue));
    case EvaluateType::ConstrainedLerp:
    {
        // The operands go into locals first because C++ does not fix the order in which function
        // arguments are evaluated; separate statements keep the lookups in the order of the keys.
        const float atMin = value(valueAtMin);
        const float atMax = value(valueAtMax);
        const float minConstraint = value(minConstraintValue);
        const float maxConstraint = value(maxConstraintValue);
        return WorldActionMathOperator::ConstrainedLerp(operatorType, atMin, atMax, minConstraint, maxConstraint, x);
    }
    case EvaluateType::WorldTimeOffsetPercentage:
    {
        const float timeOffset = value(timeOffsetValue);
        const float endTime = value(endTimeValue);
        // The incoming x plays no part here: the result depends on the time in params and the two
        // operands, and replaces x. RandomInRange drops x in the same way.
        return WorldActionMathOperator::WorldTimeOffsetPercentage(operatorType, params.time, timeOffset, endTime);
    }
    case EvaluateType::RandomInRange:
    {
        const float floor = value(rangeFloorValue);
        const float roof = value(rangeRoofValue);
        // The world is needed for its random stream. Without one the result is 0, after both range
        // operands have been looked up.
        if (!ASSERT_AS(params.world != nullptr, "params.world != NULL"))
            return 0.0f;
        return WorldActionMathOperator::RandomInRange(operatorType, params.world->GetRandomStream(), floor, roof);
    }
    // An operator without a valid evaluate type yields 0, not the unchanged x.
    default:
        return 0.0f;
    }
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionMathOperation)

// Only the operand keys of the operator's evaluate type are archived.
template <typename Io>
void WorldActionMathOperation::Visit(Io& io)
{
    // Comes first because the rest depends on it: when reading, the value just read decides which
    // operand keys follow.
    io.Enum("operatorType", operatorType);
    // An operator that is no name was reported by the archive already; it has no operands to visit.
    if (operatorType == WorldActionMathOperatorType::Invalid)
        return;
    switch (WorldActionMathOperator::GetEvaluateType(operatorType))
    {
    case EvaluateType::Normal:
        io.Enum("operandValue", operandValue);
        break;
    case EvaluateType::ConstrainedLerp:
        io.Enum("valueAtMin", valueAtMin);
        io.Enum("valueAtMax", valueAtMax);
        io.Enum("minConstraintValue", minConstraintValue);
        io.Enum("maxConstraintValue", maxConstraintValue);
        break;
    case EvaluateType::WorldTimeOffsetPercentage:
        io.Enum("timeOffsetValue", timeOffsetValue);
        io.Enum("endTimeValue", endTimeValue);
        break;
    case EvaluateType::RandomInRange:
        io.Enum("rangeFloorValue", rangeFloorValue);
        io.Enum("rangeRoofValue", rangeRoofValue);
        break;
    default:
        break;
    }
}

// Compares the operand fields that the operator does not use too, so two Add operations that
// differ only in rangeFloorValue are unequal.
bool WorldActionMathOperation::operator==(const WorldActionMathOperation& rhs) const
{
    return operatorType == rhs.operatorType && operandValue == rhs.operandValue && valueAtMin == rhs.valueAtMin &&
           valueAtMax == rhs.valueAtMax && minConstraintValue == rhs.minConstraintValue &&
           maxConstraintValue == rhs.maxConstraintValue && timeOffsetValue == rhs.timeOffsetValue &&
           endTimeValue == rhs.endTimeValue && rangeFloorValue == rhs.rangeFloorValue &&
           rangeRoofValue == rhs.rangeRoofValue;
}

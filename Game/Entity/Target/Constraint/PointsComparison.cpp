/*
 * Picks the amount or the fraction a caller passes in, compares it with the compare value through
 * the configured operator, and on failure attaches a feedback id and the compare value as text.
 * Evaluate chooses the operand and its text format together, then asks FailureFeedback for the
 * message. The object keeps only its two enums, so evaluating changes nothing in it.
 */
#include "Game/Entity/Target/Constraint/PointsComparison.h"

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PointsComparison)

template <typename Io>
void PointsComparison::Visit(Io& io)
{
    io.Enum("comparisonOperator", comparisonOperator);
    io.Enum("comparisonOperandType", comparisonOperandType);
}

// The compare value must be on the scale of the chosen operand. With Percent, LessThan and 0.5, a
// fraction of 0.25 satisfies the test whatever amount is; a fraction of 0.6 fails it, and 0.5 goes
// into the text in percentage format.
TargetConstraintResult PointsComparison::Evaluate(float amount, float fraction, float compareValue,
                                                  AbilityResourceType resource) const
{
    float value = 0.0f;
    FloatFormat format = FloatFormat::RoundZeroDecimal;
    switch (comparisonOperandType)
    {
    case ComparisonOperandType::Amount:
        value = amount;
        break;
    case ComparisonOperandType::Percent:
        value = fraction;
        format = FloatFormat::PercentageZeroDecimal;
        break;
    default:
        ASSERT(false);
        break;
    }
    TargetConstraintResult result;
    result.isSatisfied = Compare(comparisonOperator, value, compareValue);
    // Feedback and text are filled in only on failure; a satisfied result keeps the defaults of
    // TargetConstraintResult.
    if (!result.isSatisfied)
    {
        result.inputFeedbackId = FailureFeedback(resource, comparisonOperator);
        result.text = Float::ToString(compareValue, format);
    }
    return result;
}

InputFeedbackId PointsComparison::FailureFeedback(AbilityResourceType resource, ComparisonOperator op)
{
    // One flag picks between the two message families below, which is enough because the next
    // check turns away everything but Health and Mana.
    const bool isHealth = resource == AbilityResourceType::Health;
    if (!isHealth && !ASSERT(resource == AbilityResourceType::Mana))
        return InputFeedbackId::Invalid;
    switch (op)
    {
    case ComparisonOperator::LessThan:
        return isHealth ? InputFeedbackId::TargetConstraintFailedHitPointsLessThan
                        : InputFeedbackId::TargetConstraintFailedManaPointsLessThan;
    case ComparisonOperator::LessThanEqualTo:
        return isHealth ? InputFeedbackId::TargetConstraintFailedHitPointsLessThanEqualTo
                        : InputFeedbackId::TargetConstraintFailedManaPointsLessThanEqualTo;
    case ComparisonOperator::EqualTo:
        return isHealth ? InputFeedbackId::TargetConstraintFailedHitPointsEqualTo
                        : InputFeedbackId::TargetConstraintFailedManaPointsEqualTo;
    case ComparisonOperator::GreaterThanEqualTo:
        return isHealth ? InputFeedbackId::TargetConstraintFailedHitPointsGreaterThanEqualTo
                        : InputFeedbackId::TargetConstraintFailedManaPointsGreaterThanEqualTo;
    case ComparisonOperator::GreaterThan:
        return isHealth ? InputFeedbackId::TargetConstraintFailedHitPointsGreaterThan
                        : InputFeedbackId::TargetConstraintFailedManaPointsGreaterThan;
    default:
        // EqualToLessOne has no message of its own; an unknown operator was already reported by
        // Compare.
        return InputFeedbackId::Invalid;
    }
}

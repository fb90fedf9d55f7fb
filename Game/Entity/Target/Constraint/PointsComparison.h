// The comparison that the hit point and resource point constraints share: the candidate's amount
// or fraction against a compare value, with the failure feedback of the operator and the compare
// value as text.
#pragma once

#include "Core/Math/ComparisonOperator.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Target/TargetConstraintResult.h"
#include "Game/Entity/Target/TargetEnums.h"

class Archive;

class PointsComparison
{
public:
    // "comparisonOperator", "comparisonOperandType".
    void Read(Archive& archive);
    void Write(Archive& archive);

    // amount for Amount, fraction for Percent against compareValue; another operand type asserts
    // "false" and compares 0. On failure, the feedback of the operator for the points of resource
    // (Health reads as hit points) and the compare value formatted as a whole number (Amount) or
    // a percentage (Percent).
    TargetConstraintResult Evaluate(float amount, float fraction, float compareValue,
                                    AbilityResourceType resource) const;

    // The feedback for a failed comparison by op on resource; none for EqualToLessOne; a resource
    // other than Health or Mana asserts "false" and gives none.
    static InputFeedbackId FailureFeedback(AbilityResourceType resource, ComparisonOperator op);

    ComparisonOperator comparisonOperator = ComparisonOperator::Invalid;
    ComparisonOperandType comparisonOperandType = ComparisonOperandType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

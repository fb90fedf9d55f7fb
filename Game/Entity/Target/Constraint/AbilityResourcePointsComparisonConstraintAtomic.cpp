#include "Game/Entity/Target/Constraint/AbilityResourcePointsComparisonConstraintAtomic.h"

void AbilityResourcePointsComparisonConstraintAtomic::Read(Archive& archive)
{
    comparison.Read(archive);
    ReadEnum(archive, "resourceType", resourceType);
    ReadEnum(archive, "resourceValue", resourceValue);
}

void AbilityResourcePointsComparisonConstraintAtomic::Write(Archive& archive)
{
    comparison.Write(archive);
    WriteEnum(archive, "resourceType", resourceType);
    WriteEnum(archive, "resourceValue", resourceValue);
}

TargetConstraintResult AbilityResourcePointsComparisonConstraintAtomic::IsSatisfied(const WorldActionParams&,
                                                                                    Entity* primaryEntity,
                                                                                    Entity*) const
{
    const InputFeedbackId feedback = PointsComparison::FailureFeedback(resourceType, comparison.comparisonOperator);
    return UnitPartMissing(primaryEntity, feedback);
}

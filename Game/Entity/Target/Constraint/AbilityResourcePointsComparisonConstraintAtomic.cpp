#include "Game/Entity/Target/Constraint/AbilityResourcePointsComparisonConstraintAtomic.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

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

TargetConstraintResult AbilityResourcePointsComparisonConstraintAtomic::IsSatisfied(const WorldActionParams& params,
                                                                                    Entity* primaryEntity,
                                                                                    Entity*) const
{
    const IUnit* unit = TargetUnit(primaryEntity);
    if (unit == nullptr)
        return Answer(false, PointsComparison::FailureFeedback(resourceType, comparison.comparisonOperator));
    const float value = params.GetValue(resourceValue, primaryEntity, nullptr);
    return comparison.Evaluate(unit->abilities.ResourcePoints(resourceType),
                               unit->abilities.ResourceFraction(resourceType), value, resourceType);
}

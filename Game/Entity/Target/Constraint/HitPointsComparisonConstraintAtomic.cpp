#include "Game/Entity/Target/Constraint/HitPointsComparisonConstraintAtomic.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

void HitPointsComparisonConstraintAtomic::Read(Archive& archive)
{
    comparison.Read(archive);
    ReadEnum(archive, "compareValue", compareValue);
}

void HitPointsComparisonConstraintAtomic::Write(Archive& archive)
{
    comparison.Write(archive);
    WriteEnum(archive, "compareValue", compareValue);
}

TargetConstraintResult HitPointsComparisonConstraintAtomic::IsSatisfied(const WorldActionParams& params,
                                                                        Entity* primaryEntity, Entity*) const
{
    const IUnit* unit = TargetUnit(primaryEntity);
    if (unit == nullptr)
        return Answer(false,
                      PointsComparison::FailureFeedback(AbilityResourceType::Health, comparison.comparisonOperator));
    const float value = params.GetValue(compareValue, primaryEntity, nullptr);
    return comparison.Evaluate(unit->damage.CurrentHitPoints(), unit->damage.GetHitPointFraction(), value,
                               AbilityResourceType::Health);
}

/*
 * Tests a candidate's hit points against a value computed from the action's params. The numbers
 * come from the unit's damage part, and Health is passed as the resource type so that
 * PointsComparison can serve this constraint as well as the one for ability resources.
 */
#include "Game/Entity/Target/Constraint/HitPointsComparisonConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HitPointsComparisonConstraintAtomic)

template <typename Io>
void HitPointsComparisonConstraintAtomic::Visit(Io& io)
{
    io.Inline(comparison);
    io.Enum("compareValue", compareValue);
}

TargetConstraintResult HitPointsComparisonConstraintAtomic::IsSatisfied(const WorldActionParams& params,
                                                                        Entity* primaryEntity, Entity*) const
{
    const IUnit* unit = TargetUnit(primaryEntity);
    if (unit == nullptr)
        return Answer(false,
                      PointsComparison::FailureFeedback(AbilityResourceType::Health, comparison.comparisonOperator));
    const float value = params.GetValue(compareValue, primaryEntity, nullptr);
    // The operand type decides which of the two forms is compared: 50 of 200 hit points arrive as
    // 50 and 0.25.
    return comparison.Evaluate(unit->damage.CurrentHitPoints(), unit->damage.GetHitPointFraction(), value,
                               AbilityResourceType::Health);
}

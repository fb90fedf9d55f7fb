/*
 * Tests a candidate's points of one resource against a value computed from the action's params.
 * The amounts come from the unit's abilities part, and the shared PointsComparison makes the
 * decision and supplies the feedback.
 */
#include "Game/Entity/Target/Constraint/AbilityResourcePointsComparisonConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AbilityResourcePointsComparisonConstraintAtomic)

template <typename Io>
void AbilityResourcePointsComparisonConstraintAtomic::Visit(Io& io)
{
    // Inline adds the comparison's keys beside the two below instead of nesting them in an object.
    io.Inline(comparison);
    io.Enum("resourceType", resourceType);
    io.Enum("resourceValue", resourceValue);
}

TargetConstraintResult AbilityResourcePointsComparisonConstraintAtomic::IsSatisfied(const WorldActionParams& params,
                                                                                    Entity* primaryEntity,
                                                                                    Entity*) const
{
    const IUnit* unit = TargetUnit(primaryEntity);
    if (unit == nullptr)
        return Answer(false, PointsComparison::FailureFeedback(resourceType, comparison.comparisonOperator));
    const float value = params.GetValue(resourceValue, primaryEntity, nullptr);
    // Both forms are passed and the comparison's operand type selects one: with 30 of 120 points
    // they are 30 and 0.25.
    return comparison.Evaluate(unit->abilities.ResourcePoints(resourceType),
                               unit->abilities.ResourceFraction(resourceType), value, resourceType);
}

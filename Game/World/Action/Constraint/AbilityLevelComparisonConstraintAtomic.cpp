/*
 * Compares the level of a single world ability with a computed value. The value is resolved with
 * the call's primary and secondary entities, while the ability is selected from the params alone.
 */
#include "Game/World/Action/Constraint/AbilityLevelComparisonConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/MathLib.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/Constraint/AbilityConstraintTerms.h"
#include "Game/World/Action/Constraint/ValueCountsChildBuffs.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AbilityLevelComparisonConstraintAtomic)

template <typename Io>
void AbilityLevelComparisonConstraintAtomic::Visit(Io& io)
{
    io.Object("ability", ability);
    io.Enum("operatorType", operatorType);
    io.Enum("value", value);
}

bool AbilityLevelComparisonConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                                      Entity* secondary) const
{
    const Entity* single = AbilityConstraintTerms::SingleAbility(ability, params);
    // This comes before the comparison so that a missing ability is false under any operator,
    // including one that tests for inequality.
    if (single == nullptr || single->IsProxy() || single->IAbility() == nullptr)
        return false;
    // Rounding makes the comparison one of whole numbers: a value of 2.6 becomes 3, so a level 3
    // ability counts as equal to it.
    const int32_t compared = static_cast<int32_t>(Round(params.GetValue(value, primary, secondary)));
    return Compare(operatorType, single->IAbility()->Level(), compared);
}

bool AbilityLevelComparisonConstraintAtomic::DependsOnChildBuffCount(const WorldActionParams& params) const
{
    return ValueCountsChildBuffs(params, value);
}

void AbilityLevelComparisonConstraintAtomic::Validate(const EntityDef& def) const
{
    AbilityConstraintTerms::ValidateNotList(ability, def, "AbilityComparisonConstraintAtomic");
}

/*
 * Reads two values through the params and hands them to Compare with the configured operator. It
 * also tells whether its outcome hangs on the number of child buffs, by asking about the tables of
 * the same two values.
 */
#include "Game/World/Action/Constraint/WorldActionValueComparisonConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/Constraint/ValueCountsChildBuffs.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionValueComparisonConstraintAtomic)

template <typename Io>
void WorldActionValueComparisonConstraintAtomic::Visit(Io& io)
{
    io.Enum("firstValue", firstValue);
    io.Enum("operatorType", operatorType);
    io.Enum("secondValue", secondValue);
}

bool WorldActionValueComparisonConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                                          Entity* secondary) const
{
    const float first = params.GetValue(firstValue, primary, secondary);
    const float second = params.GetValue(secondValue, primary, secondary);
    return Compare(operatorType, first, second);
}

bool WorldActionValueComparisonConstraintAtomic::DependsOnChildBuffCount(const WorldActionParams& params) const
{
    // One counting value is enough; the second table is looked up only when the first does not
    // count.
    return ValueCountsChildBuffs(params, firstValue) || ValueCountsChildBuffs(params, secondValue);
}

#include "Game/World/Action/Constraint/WorldActionValueComparisonConstraintAtomic.h"

#include "Game/World/Action/Constraint/ValueCountsChildBuffs.h"
#include "Game/World/Action/WorldActionParams.h"

void WorldActionValueComparisonConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "firstValue", firstValue);
    ReadEnum(archive, "operatorType", operatorType);
    ReadEnum(archive, "secondValue", secondValue);
}

void WorldActionValueComparisonConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "firstValue", firstValue);
    WriteEnum(archive, "operatorType", operatorType);
    WriteEnum(archive, "secondValue", secondValue);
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
    return ValueCountsChildBuffs(params, firstValue) || ValueCountsChildBuffs(params, secondValue);
}

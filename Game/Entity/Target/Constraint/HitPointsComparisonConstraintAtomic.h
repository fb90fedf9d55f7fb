// The candidate's hit points, as an amount or as a fraction of the maximum, against a value of the
// params.
#pragma once

#include "Game/Entity/Target/Constraint/PointsComparison.h"
#include "Game/Entity/Target/TargetConstraintAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class HitPointsComparisonConstraintAtomic : public TargetConstraintAtomic
{
public:
    // "comparisonOperator", "comparisonOperandType", "compareValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    TargetConstraintResult IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                       Entity* targetter) const override;

    PointsComparison comparison;
    WorldActionValueType compareValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

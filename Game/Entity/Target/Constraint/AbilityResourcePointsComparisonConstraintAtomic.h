// The candidate's points of one ability resource, as an amount or as a fraction of the maximum,
// against a value of the params, read from the candidate's abilities part (Health reads its hit
// points).
#pragma once

#include "Game/Entity/Target/Constraint/PointsComparison.h"
#include "Game/Entity/Target/TargetConstraintAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class AbilityResourcePointsComparisonConstraintAtomic : public TargetConstraintAtomic
{
public:
    // "comparisonOperator", "comparisonOperandType", "resourceType", "resourceValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    TargetConstraintResult IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                       Entity* targetter) const override;

    PointsComparison comparison;
    AbilityResourceType resourceType = AbilityResourceType::Invalid;
    WorldActionValueType resourceValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

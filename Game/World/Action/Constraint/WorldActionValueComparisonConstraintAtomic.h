// Holds when one value compares true with another; both are read with the call's primary and
// secondary entities.
#pragma once

#include "Core/Math/ComparisonOperator.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class WorldActionValueComparisonConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "firstValue", "operatorType", "secondValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }
    // When either value's table counts the buff's child buffs.
    bool DependsOnChildBuffCount(const WorldActionParams& params) const override;

    WorldActionValueType firstValue = WorldActionValueType::Invalid;
    ComparisonOperator operatorType = ComparisonOperator::Invalid;
    WorldActionValueType secondValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

// Holds when the record selects exactly one world ability and its level compares true with the
// value rounded to the nearest integer.
#pragma once

#include "Core/Math/ComparisonOperator.h"
#include "Game/World/Action/WorldActionAbilities.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class AbilityLevelComparisonConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "ability" (object), "operatorType", "value".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }
    // When the value's table counts the buff's child buffs.
    bool DependsOnChildBuffCount(const WorldActionParams& params) const override;
    // A record that selects a list is reported.
    void Validate(const EntityDef& def) const override;

    WorldActionAbilities ability;
    ComparisonOperator operatorType = ComparisonOperator::Invalid;
    WorldActionValueType value = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

// Holds when its nested constraint does not. Owns the nested record, created when the kind is made.
#pragma once

#include "Game/World/Action/WorldActionConstraint.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"

class NotConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // The nested record ("constraintType" and its atomic) directly.
    void Read(Archive& archive) override { constraint.Read(archive); }
    void Write(Archive& archive) override { constraint.Write(archive); }
    // A nested record without an atomic does not hold, so Not of it does.
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override
    {
        return !constraint.Evaluate(params, primary, secondary);
    }
    bool IsValidForAbilityConstraint() const override { return constraint.IsValidForAbilityConstraint(); }
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override
    {
        constraint.QueryProperty(query, property);
    }
    bool DependsOnChildBuffCount(const WorldActionParams& params) const override
    {
        return constraint.DependsOnChildBuffCount(params);
    }
    void Validate(const EntityDef& def) const override { constraint.Validate(def); }

    WorldActionConstraint constraint;
};

// Holds when each record selects exactly one ability and the two match: the same world ability,
// or a proxy standing for the other's definition.
#pragma once

#include "Game/World/Action/WorldActionAbilities.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"

class AbilityComparisonConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "abilityA", "abilityB" (objects).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return true; }
    // A record that selects a list is reported.
    void Validate(const EntityDef& def) const override;

    WorldActionAbilities abilityA;
    WorldActionAbilities abilityB;

private:
    template <typename Io>
    void Visit(Io& io);
};

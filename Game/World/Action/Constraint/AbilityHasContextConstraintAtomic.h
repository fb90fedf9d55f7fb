// Holds when the first ability the record selects is of the given ability context.
#pragma once

#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/World/Action/WorldActionAbilities.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"

class AbilityHasContextConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "ability" (object), "abilityContext".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }
    // A record that selects a list is reported.
    void Validate(const EntityDef& def) const override;

    WorldActionAbilities ability;
    AbilityContext abilityContext = AbilityContext::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

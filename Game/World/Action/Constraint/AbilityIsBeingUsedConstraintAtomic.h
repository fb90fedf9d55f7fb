// Holds when the first ability the record selects is a world ability in use.
#pragma once

#include "Game/World/Action/WorldActionAbilities.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"

class AbilityIsBeingUsedConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "ability" (object).
    void Read(Archive& archive) override { archive.ReadObject("ability", ability); }
    void Write(Archive& archive) override { archive.WriteObject("ability", ability); }
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }
    // A record that selects a list is reported.
    void Validate(const EntityDef& def) const override;

    WorldActionAbilities ability;
};

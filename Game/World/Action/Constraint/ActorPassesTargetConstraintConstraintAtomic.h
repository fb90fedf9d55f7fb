// Holds when an actor satisfies a target constraint of its own, with the call's secondary entity
// as the one that aims.
#pragma once

#include "Game/Entity/Target/TargetConstraint.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class ActorPassesTargetConstraintConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "actor", then the constraint as the object "targetConstraint".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // False when the actor stands for no entity; a constraint without a kind never holds.
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return true; }
    void Validate(const EntityDef& def) const override { targetConstraint.Validate(def); }

    WorldActionActor actor = WorldActionActor::Invalid;
    TargetConstraint targetConstraint;

private:
    template <typename Io>
    void Visit(Io& io);
};

// Holds when the params' death type is the one named.
#pragma once

#include "Game/Entity/Death/DeathType.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"

// Matches one death type by plain equality, so accepting either of two takes two of these under an
// Or.
class DeathTypeComparisonConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "deathType".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }

    // Stays Invalid until Read replaces it.
    DeathType deathType = DeathType::Invalid;

private:
    // Defined in the .cpp beside its uses, so other source files cannot instantiate it.
    template <typename Io>
    void Visit(Io& io);
};

// Holds when the params' damage has the damage type; without a damage it does not.
#pragma once

#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"

class DamageHasDamageTypeConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "damageType".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }

    DamageType damageType = DamageType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

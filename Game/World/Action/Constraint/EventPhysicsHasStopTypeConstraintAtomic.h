// Holds when the params' event physics stopped in the way named.
#pragma once

#include "Game/Entity/Unit/UnitEventPhysicsEnums.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"

// Matches one stop type by plain equality; the kind of physics event that stopped plays no part in
// the result.
class EventPhysicsHasStopTypeConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "stopType".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }

    // Stays Invalid until Read replaces it.
    UnitEventPhysicsStopType stopType = UnitEventPhysicsStopType::Invalid;

private:
    // Defined in the .cpp beside its uses, so other source files cannot instantiate it.
    template <typename Io>
    void Visit(Io& io);
};

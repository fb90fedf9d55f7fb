// Holds once the params' buff has run at least its duration: the duration value, shortened by the
// current spawner's tenacity for a buff whose duration tenacity reduces and scaled for neutral and
// bait monster buffs. With an owner trait set, the buff's owner must have that trait. It answers
// the Duration property with its duration value.
#pragma once

#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class TimeElapsedConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "durationValue", "ownerConstrainingTrait".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override;

    WorldActionValueType durationValue = WorldActionValueType::Invalid;
    UnitTrait ownerConstrainingTrait = UnitTrait::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

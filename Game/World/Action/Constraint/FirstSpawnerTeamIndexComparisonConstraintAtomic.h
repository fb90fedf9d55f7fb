// Holds when a value, cut to a whole number, is the team of the unit that first caused the effect:
// its team when the effect began (the params' ownership), or its team now.
#pragma once

#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class FirstSpawnerTeamIndexComparisonConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "compareValue", "useCachedTeamIndex".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return true; }

    WorldActionValueType compareValue = WorldActionValueType::Invalid;
    bool useCachedTeamIndex = true;

private:
    template <typename Io>
    void Visit(Io& io);
};

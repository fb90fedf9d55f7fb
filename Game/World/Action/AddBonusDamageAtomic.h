// Damage added to a damage in the making, before or after the critical strike multiplies it; run
// by a buff answering the pending damage of the unit it is on.
#pragma once

#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class AddBonusDamageAtomic : public WorldActionAtomic
{
public:
    // "damageValue", "addDamageBeforeCriticalStrike".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;

    WorldActionValueType damageValue = static_cast<WorldActionValueType>(0);
    bool addDamageBeforeCriticalStrike = false;

private:
    template <typename Io>
    void Visit(Io& io);
};

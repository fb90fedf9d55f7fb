// Takes part of a damage away before it lands: absorbed into one of the running buff's float
// values (a shield that wears down) or simply prevented.
#pragma once

#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class PreventDamageAtomic : public WorldActionAtomic
{
public:
    // "buffFloatValueIndexReducedByDamagePrevented", "damagePreventedValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    // Absorbing needs the float value once the final damage is known; the resolving pass may only
    // prevent; no other event carries a damage to prevent.
    void ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const override;

    int32_t buffFloatValueIndexReducedByDamagePrevented = -1;
    WorldActionValueType damagePreventedValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

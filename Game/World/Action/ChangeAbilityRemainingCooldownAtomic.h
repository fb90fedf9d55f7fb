// Shortens, sets or restarts the active or passive cooldown of abilities.
#pragma once

#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/World/Action/WorldActionAbilities.h"
#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class ChangeAbilityRemainingCooldownAtomic : public WorldActionAtomic
{
public:
    // "changedAbility", "changeActiveNotPassiveCooldown", "changeType", "reductionValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    // A proxy's state is its definition's: the proxy ability types are refused.
    void Validate(const EntityDef& def) const override;

    WorldActionAbilities changedAbility;
    bool changeActiveNotPassiveCooldown = true;
    AbilityCooldownReductionType changeType = AbilityCooldownReductionType::Invalid;
    WorldActionValueType reductionValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

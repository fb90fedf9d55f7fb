// Marks one amplified use state of abilities amplified or not.
#pragma once

#include "Game/World/Action/WorldActionAbilities.h"
#include "Game/World/Action/WorldActionAtomic.h"

#include <cstdint>

class ChangeAbilityIsAmplifiedAtomic : public WorldActionAtomic
{
public:
    // "changedAbility", "isAmplified", "amplifiedUseIndex".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    // A proxy's state is its definition's: the proxy ability types are refused.
    void Validate(const EntityDef& def) const override;

    WorldActionAbilities changedAbility;
    bool isAmplified = false;
    // 0, 1 or 2; another index changes nothing.
    int32_t amplifiedUseIndex = -1;

private:
    template <typename Io>
    void Visit(Io& io);
};

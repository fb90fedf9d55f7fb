// Switches the unit to another of its definition's ability sets.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

#include <cstdint>

class ChangeAbilitySetIndexOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "newSetIndex".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // A set the unit's definition does not have is reported and changes nothing.
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;

    int32_t newSetIndex = -1;

private:
    template <typename Io>
    void Visit(Io& io);
};

// The other party earns the unit's death reward instead of its killer.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

class ChangeOverrideRewardEarnerToSecondaryEntityOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
};

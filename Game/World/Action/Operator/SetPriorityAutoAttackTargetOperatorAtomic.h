// The unit keeps auto-attacking the other party while that target stays valid.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

class SetPriorityAutoAttackTargetOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
};

// Makes a unit forget the death it was spared because it could not die, so that a later death
// is credited afresh.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

class ResetMakeDeadWhenCannotDieOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
};

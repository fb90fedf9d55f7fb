// Makes the unit the running buff's compare unit.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

class ChangeBuffCompareUnitOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
};

// Lets every effect the running buff plays run out.
#pragma once

#include "Game/World/Action/WorldActionAtomic.h"

class StopAllBuffEffectsAtomic : public WorldActionAtomic
{
public:
    // Only a buff runs it: params without a buff are reported. A world without a view does nothing.
    WorldActionResult Execute(const WorldActionParams& params) override;
};

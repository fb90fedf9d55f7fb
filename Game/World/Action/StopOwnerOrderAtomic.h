// Stops every order that the running buff gave the unit running the action.
#pragma once

#include "Game/World/Action/WorldActionAtomic.h"

class StopOwnerOrderAtomic : public WorldActionAtomic
{
public:
    // The params' current spawner must be a unit; a dead one keeps its orders.
    WorldActionResult Execute(const WorldActionParams& params) override;
};

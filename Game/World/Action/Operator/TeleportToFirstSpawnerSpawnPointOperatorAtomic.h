// Sends the primary unit home at once: to the spawn location the world's script gives the player
// of the params' ownership, keeping its rotation. What other units' movements hold on to it lets go.
#pragma once

#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"

class TeleportToFirstSpawnerSpawnPointOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
};

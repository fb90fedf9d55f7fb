// Upgrades the inventory item whose ability runs the action, through its owner player's items.
#pragma once

#include "Game/World/Action/WorldActionAtomic.h"

class UpgradeSourceAbilityItemAtomic : public WorldActionAtomic
{
public:
    WorldActionResult Execute(const WorldActionParams& params) override;
};

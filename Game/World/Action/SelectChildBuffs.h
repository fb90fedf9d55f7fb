// The child buffs of the params' buff that an action on children means: the first active one,
// every active one, or the active one with the least of its duration left.
#pragma once

#include "Game/Entity/EntityList.h"
#include "Game/World/Action/WorldActionEnums.h"

class WorldActionParams;

// Active children only, in the order of the buff's child list; empty without a buff (reported) or
// for a type outside the enumeration (reported).
EntityList SelectChildBuffs(const WorldActionParams& params, WorldActionChildBuffType childBuffType);

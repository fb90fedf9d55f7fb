// Whether the table of a value, as the params find it (through the proxy source ability and the
// first spawner's owning player), counts the params' buff's child buffs.
#pragma once

#include "Game/World/Action/WorldActionValueType.h"

class WorldActionParams;

bool ValueCountsChildBuffs(const WorldActionParams& params, WorldActionValueType valueType);

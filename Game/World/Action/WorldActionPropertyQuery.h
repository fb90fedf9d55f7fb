// A question put to a world action, its constraint, operators and applied buffs, and the record the
// first responder that knows the answer fills.
#pragma once

#include "Game/Entity/Target/TargetEnums.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class Entity;

struct WorldActionPropertyQuery
{
    int32_t unused = -1;
    // Set by the responder that answered; the search ends there.
    bool found = false;
    Entity* entity = nullptr;
    WorldActionValueType value = WorldActionValueType::Invalid;
    TargetFilterType secondaryValue = TargetFilterType::Invalid;
    WorldActionTravelTimeSource travelTimeSource = WorldActionTravelTimeSource::Invalid;
    // The damage information of a Damage answer; owned by the responder.
    const void* extra = nullptr;
};

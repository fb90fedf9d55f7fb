// A question put to a world action, its constraint, operators and applied buffs, and the record the
// first responder that knows the answer fills.
#pragma once

#include "Game/Entity/Target/TargetEnums.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class Entity;

// Numbered from 1; never archived.
enum class WorldActionProperty
{
    Invalid = -1,
    SecondaryActionTrigger = 1,
    AppliedBuff = 2,
    Damage = 3,
    Duration = 4,
    HitPointsRestored = 5,
    Length = 6,
    Width = 7,
    BoundingRadius = 8,
    Radius = 9,
    Range = 10,
    TargetFilter = 11,
    TravelSpeed = 12,
    TravelTimeSource = 13,
};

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

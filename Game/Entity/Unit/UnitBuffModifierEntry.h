// How a buff's value-table entry for one float modifier computes its value.
#pragma once

#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueEnums.h"

struct UnitBuffModifierEntry
{
    UnitFloatModifierType type = UnitFloatModifierType::Invalid;
    WorldActionValueTransformType transformType = WorldActionValueTransformType::Fixed;
    WorldActionActor transformActor = WorldActionActor::Null;
    // Some ratio of the entry reads an actor other than the cached first-spawner state.
    bool hasRatioOfLiveActor = false;
};

// The kinds of entities.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
enum class EntityType : int32_t
{
    Invalid = -1,
    Player = 0,
    Unit,
    Buff,
    Order,
    Ability,
    Addon,
    Item,
    Skin,
    Team,
    Quest,
    Mission,
};
constexpr int32_t kEntityTypeCount = 11;
const EnumNames& GetEnumNames(EntityType);

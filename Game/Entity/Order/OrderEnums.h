// The kinds of orders and where an order came from.
#pragma once

#include "Core/Type/EnumNames.h"

enum class OrderType : int32_t
{
    Invalid = -1,
    Move = 0,
    Attack,
    UseAbility,
    MoveInRandomDirections,
    HoldPosition,
    MoveOnPointGroup,
    PickUp,
};
constexpr int32_t kOrderTypeCount = 7;
const EnumNames& GetEnumNames(OrderType);

// -1 is named "Invalid" too.
enum class OrderSourceType : int32_t
{
    Invalid = -1,
    UnitAi = 0,
    Command,
    WorldAction,
    Script,
    Physics,
    Spawn,
    Quest,
};
constexpr int32_t kOrderSourceTypeCount = 7;
const EnumNames& GetEnumNames(OrderSourceType);

// The kinds of orders and where an order came from.
#pragma once

#include "Core/Type/EnumNames.h"

// A new kind also needs its name in OrderEnums.cpp, at the same position. With seven entries the
// highest value is 6, which OrderParams.cpp repeats as its reading limit.
#define ORDER_TYPE_VALUES(VALUE)  \
    VALUE(Move)                   \
    VALUE(Attack)                 \
    VALUE(UseAbility)             \
    VALUE(MoveInRandomDirections) \
    VALUE(HoldPosition)           \
    VALUE(MoveOnPointGroup)       \
    VALUE(PickUp)
// The two naming options are repeated in OrderEnums.cpp and differ from those of the source types.
DEFINE_LISTED_ENUM(OrderType, kOrderTypeCount, ORDER_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// -1 is named "Invalid" too.
#define ORDER_SOURCE_TYPE_VALUES(VALUE) \
    VALUE(UnitAi)                       \
    VALUE(Command)                      \
    VALUE(WorldAction)                  \
    VALUE(Script)                       \
    VALUE(Physics)                      \
    VALUE(Spawn)                        \
    VALUE(Quest)
DEFINE_LISTED_ENUM(OrderSourceType, kOrderSourceTypeCount, ORDER_SOURCE_TYPE_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)

/*
 * Supplies the text names for both order enumerations, with compile-time checks on their sizes.
 */
#include "Game/Entity/Order/OrderEnums.h"

// Ties the count to PickUp being the last kind, so one appended after it fails here.
static_assert(static_cast<int32_t>(OrderType::PickUp) + 1 == kOrderTypeCount);
DEFINE_ENUM_NAMES(OrderType, kOrderTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Move", "Attack", "UseAbility",
                  "MoveInRandomDirections", "HoldPosition", "MoveOnPointGroup", "PickUp")

static_assert(static_cast<int32_t>(OrderSourceType::Quest) + 1 == kOrderSourceTypeCount);
DEFINE_ENUM_NAMES(OrderSourceType, kOrderSourceTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "UnitAi", "Command",
                  "WorldAction", "Script", "Physics", "Spawn", "Quest")

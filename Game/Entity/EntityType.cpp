/*
 * Gives the entity kinds their printable names, listed in the enumeration's order from Player to
 * Mission.
 */
#include "Game/Entity/EntityType.h"

static_assert(static_cast<int32_t>(EntityType::Mission) + 1 == kEntityTypeCount);
DEFINE_ENUM_NAMES(EntityType, kEntityTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "Player", "Unit", "Buff",
                  "Order", "Ability", "Addon", "Item", "Skin", "Team", "Quest", "Mission")

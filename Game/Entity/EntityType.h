// The kinds of entities.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
#define ENTITY_TYPE_VALUES(VALUE) \
    VALUE(Player)                 \
    VALUE(Unit)                   \
    VALUE(Buff)                   \
    VALUE(Order)                  \
    VALUE(Ability)                \
    VALUE(Addon)                  \
    VALUE(Item)                   \
    VALUE(Skin)                   \
    VALUE(Team)                   \
    VALUE(Quest)                  \
    VALUE(Mission)
// A kind added to the list also needs its name at the same position in EntityType.cpp, where the
// assertion fails to compile unless Mission stays the last value.
DEFINE_LISTED_ENUM(EntityType, kEntityTypeCount, ENTITY_TYPE_VALUES, kEnumInvalidNamed, kEnumUnnamedIsEmpty)

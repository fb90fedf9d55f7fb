// The map areas in which the necromancer quest places one capture point each, in placing order.
#pragma once

#include "Core/Type/EnumNames.h"

#define NECROMANCER_SPAWN_AREA_VALUES(VALUE) \
    VALUE(CenterLine)                        \
    VALUE(NorthJungle)                       \
    VALUE(EastJungle)                        \
    VALUE(SouthJungle)                       \
    VALUE(WestJungle)
DEFINE_LISTED_ENUM(NecromancerSpawnArea, kNecromancerSpawnAreaCount, NECROMANCER_SPAWN_AREA_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

// Who sits in a seat of a match: nobody, a human or a computer player.
#pragma once

#include "Core/Type/EnumNames.h"

#define PLAYER_SLOT_STATUS_VALUES(VALUE) \
    VALUE(Unoccupied)                    \
    VALUE(OccupiedWithHuman)             \
    VALUE(OccupiedWithAi)
DEFINE_LISTED_ENUM(PlayerSlotStatus, kPlayerSlotStatusCount, PLAYER_SLOT_STATUS_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

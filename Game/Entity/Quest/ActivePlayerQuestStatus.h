// How a scheduled quest stands for the client's active player: not finished or not reached yet,
// won by the player's team, lost to the other team, or finished without a winner.
#pragma once

#include "Core/Type/EnumNames.h"

#define ACTIVE_PLAYER_QUEST_STATUS_VALUES(VALUE) \
    VALUE(Normal)                                \
    VALUE(Won)                                   \
    VALUE(Lost)                                  \
    VALUE(Expired)
DEFINE_LISTED_ENUM(ActivePlayerQuestStatus, kActivePlayerQuestStatusCount, ACTIVE_PLAYER_QUEST_STATUS_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

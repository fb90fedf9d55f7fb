// What a seat of the lobby is doing: picking, banning or trading heroes.
#pragma once

#include "Core/Type/EnumNames.h"

#define LOBBY_PLAYER_SLOT_ACTION_STATE_VALUES(VALUE) \
    VALUE(Pick)                                      \
    VALUE(Ban)                                       \
    VALUE(Trade)
DEFINE_LISTED_ENUM(LobbyPlayerSlotActionState, kLobbyPlayerSlotActionStateCount, LOBBY_PLAYER_SLOT_ACTION_STATE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// Where a friend is in the game, as the Steam rich-presence key "gamestate" tells it.
#pragma once

#include "Core/Type/EnumNames.h"

#define STEAM_ACCOUNT_GAME_STATE_VALUES(VALUE) \
    VALUE(InFrontEnd)                          \
    VALUE(InPreGameLobby)                      \
    VALUE(PlayingGame)                         \
    VALUE(InPostGameLobby)                     \
    VALUE(SearchingForMatch)
DEFINE_LISTED_ENUM(SteamAccountGameState, kSteamAccountGameStateCount, STEAM_ACCOUNT_GAME_STATE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsNull)

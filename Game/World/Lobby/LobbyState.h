// The phase of a match's lobby: none (a started, loaded or lobby-less game), a custom game's setup,
// or hero selection.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

#define LOBBY_STATE_VALUES(VALUE) \
    VALUE(None)                   \
    VALUE(GameSetup)              \
    VALUE(AvatarSelection)
DEFINE_LISTED_ENUM(LobbyState, kLobbyStateCount, LOBBY_STATE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// The page of the front end's lobby: 0 for None and GameSetup, 1 for AvatarSelection; any other
// value asserts and gives 0.
int32_t LobbyStateIndex(LobbyState state);

// Where a friend is in the game, as the Steam rich-presence key "gamestate" tells it.
#pragma once

#include "Core/Type/EnumNames.h"

enum class SteamAccountGameState : int32_t
{
    Invalid = -1,
    InFrontEnd = 0,
    InPreGameLobby,
    PlayingGame,
    InPostGameLobby,
    SearchingForMatch,
};
constexpr int32_t kSteamAccountGameStateCount = 5;
const EnumNames& GetEnumNames(SteamAccountGameState);

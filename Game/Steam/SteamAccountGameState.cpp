#include "Game/Steam/SteamAccountGameState.h"

static_assert(static_cast<int32_t>(SteamAccountGameState::SearchingForMatch) + 1 == kSteamAccountGameStateCount);
DEFINE_ENUM_NAMES(SteamAccountGameState, kSteamAccountGameStateCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull,
                  "InFrontEnd", "InPreGameLobby", "PlayingGame", "InPostGameLobby", "SearchingForMatch")

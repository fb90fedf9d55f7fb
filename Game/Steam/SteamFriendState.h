// What a Steam user is doing as the friends list shows it: where in this game (from the user's
// rich presence), in another game, or the Steam persona state.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

#define STEAM_FRIEND_STATE_VALUES(VALUE) \
    VALUE(InFrontEnd)                    \
    VALUE(InPostGameLobby)               \
    VALUE(SearchingForMatch)             \
    VALUE(InPreGameLobby)                \
    VALUE(PlayingGame)                   \
    VALUE(Online)                        \
    VALUE(LookingToPlay)                 \
    VALUE(LookingForTrade)               \
    VALUE(InOtherGame)                   \
    VALUE(Busy)                          \
    VALUE(Away)                          \
    VALUE(Snooze)                        \
    VALUE(Offline)
DEFINE_LISTED_ENUM(SteamFriendState, kSteamFriendStateCount, STEAM_FRIEND_STATE_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)

// The friends list orders by this group: 0 in this game, 1 online or in another game, 2 busy,
// 3 away, 4 offline. Any other value asserts "false" and gives -1.
int32_t GetSortGroup(SteamFriendState state);

// The running stage of the lobby's countdown: none yet (Invalid), an offline lobby's None, the
// all-pick stage and the start-game run-down. SinglePick is named but never set.
#pragma once

#include "Core/Type/EnumNames.h"

#define LOBBY_COUNTDOWN_TYPE_VALUES(VALUE) \
    VALUE(None)                            \
    VALUE(AllPick)                         \
    VALUE(SinglePick)                      \
    VALUE(StartGame)
DEFINE_LISTED_ENUM(LobbyCountdownType, kLobbyCountdownTypeCount, LOBBY_COUNTDOWN_TYPE_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)

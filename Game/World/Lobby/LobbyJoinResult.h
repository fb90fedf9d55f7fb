// The outcome of a player's request to join a match's lobby.
#pragma once

#include "Core/Type/EnumNames.h"

#define LOBBY_JOIN_RESULT_VALUES(VALUE) \
    VALUE(SocketAlreadyJoined)          \
    VALUE(AccountIdAlreadyJoined)       \
    VALUE(NoAvailableSlots)             \
    VALUE(AccountIdNotFound)            \
    VALUE(SlotIsNotOccupiedWithHuman)   \
    VALUE(SlotAlreadyOccupied)          \
    VALUE(Success)
DEFINE_LISTED_ENUM(LobbyJoinResult, kLobbyJoinResultCount, LOBBY_JOIN_RESULT_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

/*
 * Names the action states in enumerator order; the build stops if Trade is not the last one
 * counted.
 */
#include "Game/World/Lobby/LobbyPlayerSlotActionState.h"

static_assert(static_cast<int32_t>(LobbyPlayerSlotActionState::Trade) + 1 == kLobbyPlayerSlotActionStateCount);
DEFINE_ENUM_NAMES(LobbyPlayerSlotActionState, kLobbyPlayerSlotActionStateCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Pick", "Ban", "Trade")

// What a seat of the lobby is doing: picking, banning or trading heroes.
#pragma once

#include "Core/Type/EnumNames.h"

enum class LobbyPlayerSlotActionState : int32_t
{
    Invalid = -1,
    Pick = 0,
    Ban,
    Trade,
};
constexpr int32_t kLobbyPlayerSlotActionStateCount = 3;
const EnumNames& GetEnumNames(LobbyPlayerSlotActionState);

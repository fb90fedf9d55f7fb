// Why the host removed a client from a match.
#pragma once

#include "Core/Type/EnumNames.h"

enum class KickReason : int32_t
{
    Invalid = -1,
    HostKicked = 0,
    GameStarted,
    Afk,
    AccountIsRejoining,
    QuitGameRequest,
    NoPickedHero,
};
constexpr int32_t kKickReasonCount = 6;
const EnumNames& GetEnumNames(KickReason);

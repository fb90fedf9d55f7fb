// Why the host removed a client from a match.
#pragma once

#include "Core/Type/EnumNames.h"

#define KICK_REASON_VALUES(VALUE) \
    VALUE(HostKicked)             \
    VALUE(GameStarted)            \
    VALUE(Afk)                    \
    VALUE(AccountIsRejoining)     \
    VALUE(QuitGameRequest)        \
    VALUE(NoPickedHero)           \
    VALUE(GameFailedToStart)
DEFINE_LISTED_ENUM(KickReason, kKickReasonCount, KICK_REASON_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

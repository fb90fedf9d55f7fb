// Where the log-in to the online service stands. Invalid is both the start and where a failure
// or a reset leaves it; only LoggedIn lets requests through.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

#define QOR_LOGIN_STATE_VALUES(VALUE)         \
    VALUE(GettingServerStatus)                \
    VALUE(RequestingSteamAutheticationTicket) \
    VALUE(Connecting) VALUE(RequestingLogin) VALUE(GettingData) VALUE(LoggedIn)
DEFINE_LISTED_ENUM(QorLoginState, kQorLoginStateCount, QOR_LOGIN_STATE_VALUES, kEnumInvalidNamed, kEnumUnnamedIsEmpty)

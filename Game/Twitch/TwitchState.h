// Where the streaming-service log-in stands: Invalid is logged out.
#pragma once

#include "Core/Type/EnumNames.h"

#define TWITCH_STATE_VALUES(VALUE) \
    VALUE(RequestingAuthToken)     \
    VALUE(AuthTokenReceived)       \
    VALUE(LoggingIn)               \
    VALUE(LoggedIn)
DEFINE_LISTED_ENUM(TwitchState, kTwitchStateCount, TWITCH_STATE_VALUES, kEnumInvalidNamed, kEnumUnnamedIsEmpty)

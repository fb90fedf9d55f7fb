// Steam leaderboard scopes and the currencies that Steam reports.
#pragma once

#include "Core/Type/EnumNames.h"

#define STEAM_LEADERBOARD_SCOPE_VALUES(VALUE) \
    VALUE(GlobalHighest)                      \
    VALUE(GlobalAroundSelf)                   \
    VALUE(Friends)
DEFINE_LISTED_ENUM(SteamLeaderboardScope, kSteamLeaderboardScopeCount, STEAM_LEADERBOARD_SCOPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define STEAM_CURRENCY_VALUES(VALUE) \
    VALUE(USD)                       \
    VALUE(GBP)                       \
    VALUE(EUR)                       \
    VALUE(RUB)                       \
    VALUE(BRL)                       \
    VALUE(JPY)                       \
    VALUE(IDR)                       \
    VALUE(MYR)                       \
    VALUE(PHP)                       \
    VALUE(SGD)                       \
    VALUE(THB)                       \
    VALUE(CAD)                       \
    VALUE(NOK)                       \
    VALUE(KRW)                       \
    VALUE(TRY)                       \
    VALUE(MXN)                       \
    VALUE(AUD)                       \
    VALUE(NZD)
DEFINE_LISTED_ENUM(SteamCurrency, kSteamCurrencyCount, STEAM_CURRENCY_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

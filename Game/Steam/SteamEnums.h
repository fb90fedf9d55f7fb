// Steam leaderboard scopes and the currencies that Steam reports.
#pragma once

#include "Core/Type/EnumNames.h"

enum class SteamLeaderboardScope : int32_t
{
    Invalid = -1,
    GlobalHighest = 0,
    GlobalAroundSelf,
    Friends,
};
constexpr int32_t kSteamLeaderboardScopeCount = 3;
const EnumNames& GetEnumNames(SteamLeaderboardScope);

enum class SteamCurrency : int32_t
{
    Invalid = -1,
    USD = 0,
    GBP,
    EUR,
    RUB,
    BRL,
    JPY,
    IDR,
    MYR,
    PHP,
    SGD,
    THB,
    CAD,
    NOK,
    KRW,
    TRY,
    MXN,
    AUD,
    NZD,
};
constexpr int32_t kSteamCurrencyCount = 18;
const EnumNames& GetEnumNames(SteamCurrency);

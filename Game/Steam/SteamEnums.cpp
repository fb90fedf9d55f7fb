#include "Game/Steam/SteamEnums.h"

static_assert(static_cast<int32_t>(SteamLeaderboardScope::Friends) + 1 == kSteamLeaderboardScopeCount);
DEFINE_ENUM_NAMES(SteamLeaderboardScope, kSteamLeaderboardScopeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "GlobalHighest", "GlobalAroundSelf", "Friends")

static_assert(static_cast<int32_t>(SteamCurrency::NZD) + 1 == kSteamCurrencyCount);
DEFINE_ENUM_NAMES(SteamCurrency, kSteamCurrencyCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "USD", "GBP", "EUR",
                  "RUB", "BRL", "JPY", "IDR", "MYR", "PHP", "SGD", "THB", "CAD", "NOK", "KRW", "TRY", "MXN", "AUD",
                  "NZD")

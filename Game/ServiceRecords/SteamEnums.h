// Steam leaderboard scopes, the currencies and the languages that Steam reports.
#pragma once

#include "Core/String/StringLanguage.h"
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

// The languages Steam reports for the game, named exactly as Steam's answer names them.
#define STEAM_LANGUAGE_VALUES(VALUE) \
    VALUE(Brazilian)                 \
    VALUE(Bulgarian)                 \
    VALUE(Czech)                     \
    VALUE(Danish)                    \
    VALUE(Dutch)                     \
    VALUE(English)                   \
    VALUE(Finnish)                   \
    VALUE(French)                    \
    VALUE(German)                    \
    VALUE(Hungarian)                 \
    VALUE(Italian)                   \
    VALUE(Japanese)                  \
    VALUE(Koreana)                   \
    VALUE(Norwegian)                 \
    VALUE(Polish)                    \
    VALUE(Portuguese)                \
    VALUE(Romanian)                  \
    VALUE(Russian)                   \
    VALUE(Schinese)                  \
    VALUE(Spanish)                   \
    VALUE(Swedish)                   \
    VALUE(Tchinese)                  \
    VALUE(Thai)                      \
    VALUE(Turkish)                   \
    VALUE(Ukrainian)
DEFINE_LISTED_ENUM(SteamLanguage, kSteamLanguageCount, STEAM_LANGUAGE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// The ISO 4217 code, the same text as the value's name; outside the table "false" is asserted
// and the text is empty.
const char* ToIsoCode(SteamCurrency currency);
// The first currency whose code equals the text without regard to case; Invalid when none.
SteamCurrency SteamCurrencyFromIsoCode(const char* code);

// The two-letter language code; outside the table "false" is asserted and the text is empty.
const char* ToIsoCode(SteamLanguage language);
// The first language whose name equals the text without regard to case; Invalid when none.
SteamLanguage SteamLanguageFromString(const char* name);
// The text language the Steam language selects; Invalid and the languages without a translation
// give English, as does a number outside the table (after asserting "false").
StringLanguage ToStringLanguage(SteamLanguage language);

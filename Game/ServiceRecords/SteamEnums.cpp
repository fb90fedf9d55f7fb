/*
 * Converts Steam's currencies and languages to and from text and picks the game's text language
 * for a Steam language. Text is turned into a value by one shared search over the enum's names,
 * which ignores case and ends in Invalid when nothing matches. The way back uses the value's own
 * name for a currency and a table row for a language, so that table must keep the order of the
 * enum. Nothing here holds state, and numbers are checked before they index the table.
 */
#include "Game/ServiceRecords/SteamEnums.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

namespace
{
// One row per Steam language; the row's position, not a field in it, says which language it
// belongs to.
struct SteamLanguageEntry
{
    // Not unique: "pt" serves Brazilian and Portuguese, and "zh" serves Schinese and Tchinese, so
    // a code cannot be turned back into one language.
    const char* isoCode;
    StringLanguage stringLanguage;
};

// In the order of SteamLanguage.
constexpr SteamLanguageEntry kSteamLanguageEntries[] = {
    {"pt", StringLanguage::English},    {"bg", StringLanguage::English},  {"cs", StringLanguage::English},
    {"da", StringLanguage::English},    {"nl", StringLanguage::English},  {"en", StringLanguage::English},
    {"fi", StringLanguage::English},    {"fr", StringLanguage::French},   {"de", StringLanguage::German},
    {"hu", StringLanguage::English},    {"it", StringLanguage::Italian},  {"ja", StringLanguage::English},
    {"ko", StringLanguage::English},    {"no", StringLanguage::English},  {"pl", StringLanguage::Polish},
    {"pt", StringLanguage::Portuguese}, {"ro", StringLanguage::Romanian}, {"ru", StringLanguage::Russian},
    {"zh", StringLanguage::English},    {"es", StringLanguage::Spanish},  {"sv", StringLanguage::English},
    {"zh", StringLanguage::English},    {"th", StringLanguage::English},  {"tr", StringLanguage::English},
    {"uk", StringLanguage::Ukrainian},
};
// Catches a missing or extra row, but not two rows in the wrong order; a new language needs its
// row at the same position as in STEAM_LANGUAGE_VALUES.
static_assert(sizeof(kSteamLanguageEntries) / sizeof(kSteamLanguageEntries[0]) == kSteamLanguageCount);

// The first value 0 .. count - 1 whose name equals text without regard to case, else -1.
template <typename E>
int32_t FindNameNoCase(const char* text, int32_t count)
{
    // A null text is asserted and then treated like an unknown name, so it does not reach the
    // comparison.
    if (!ASSERT(text != NULL))
        return -1;
    // Compares whole names, so an empty text or a mere beginning of a name finds nothing.
    for (int32_t i = 0; i < count; ++i)
        if (StringCompareNoCase(ToString(static_cast<E>(i)), text) == 0)
            return i;
    // The callers cast this -1 straight to their enum, where it is Invalid.
    return -1;
}
} // namespace

const char* ToIsoCode(SteamCurrency currency)
{
    // The value names are the ISO codes.
    return ToString(currency);
}

SteamCurrency SteamCurrencyFromIsoCode(const char* code)
{
    // For example "eur" passes USD (0) and GBP (1) and matches EUR at 2, while "XYZ" passes every
    // name and gives Invalid.
    return static_cast<SteamCurrency>(FindNameNoCase<SteamCurrency>(code, kSteamCurrencyCount));
}

const char* ToIsoCode(SteamLanguage language)
{
    const int32_t index = static_cast<int32_t>(language);
    // Invalid is -1 and fails this test too, so callers that may hold it should check first, as
    // Steam::SetupUser does.
    if (!ASSERT_AS(index >= 0 && index < kSteamLanguageCount, "false"))
        return "";
    return kSteamLanguageEntries[index].isoCode;
}

SteamLanguage SteamLanguageFromString(const char* name)
{
    // For example "french" gives French, number 7, whose table row holds "fr" and the French text
    // language.
    return static_cast<SteamLanguage>(FindNameNoCase<SteamLanguage>(name, kSteamLanguageCount));
}

StringLanguage ToStringLanguage(SteamLanguage language)
{
    const int32_t index = static_cast<int32_t>(language);
    // Invalid is an expected input, the state before Steam has named a language or after an
    // unknown name, so it is answered before the range check and raises no assert.
    if (index == -1)
        return StringLanguage::English;
    if (!ASSERT_AS(index >= 0 && index < kSteamLanguageCount, "false"))
        return StringLanguage::English;
    return kSteamLanguageEntries[index].stringLanguage;
}

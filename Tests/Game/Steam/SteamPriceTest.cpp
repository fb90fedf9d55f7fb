/*
 * Checks how Steam's currency, country and language settings turn into formatted prices, codes and
 * text languages. The currency set through SetCurrencyAndCountry is kept in the Steam object and
 * decides how FormatPrice writes an amount of cents, so the tests that set it build a new scope
 * for each case. Language and code look-ups are free functions over tables and need no Steam
 * object. Values outside those tables are expected to assert and still return something usable.
 */
#include "Game/Steam/Steam.h"
#include "Support/FakeSteamScope.h"

#include <gtest/gtest.h>

#include <string>

TEST(SteamPriceTest, PricesTakeTheFormOfTheCurrency)
{
    struct Case
    {
        const char* currencyCode;
        int32_t cents;
        const char* text;
    };
    // The amount is split into hundreds and a two-digit rest, so 7 becomes 0.07, and the sign goes
    // before or after it by currency. JPY and KRW are divided in the same way: 500 gives 5.00. RUB
    // alone drops a rest of zero, so 15000 is 150 while 15050 is 150.50.
    const Case cases[] = {
        {"USD", 1999, "$19.99"},      {"EUR", 1999, "19.99\u20ac"},  {"TRY", 1999, "19.99 TL"},
        {"GBP", 1205, "\u00a312.05"}, {"JPY", 500, "\u00a55.00"},    {"RUB", 15000, "150 py6"},
        {"RUB", 15050, "150.50 py6"}, {"USD", 0, "$0.00"},           {"BRL", 7, "R$0.07"},
        {"NOK", 100, "kr1.00"},       {"KRW", 123456, "Krw1234.56"},
    };
    for (const Case& c : cases)
    {
        FakeSteamScope scope;
        scope.GetSteam().SetCurrencyAndCountry(c.currencyCode, "US");
        char buffer[Steam::kFormattedPriceCapacity];
        EXPECT_EQ(std::string(scope.GetSteam().FormatPrice(buffer, c.cents)), c.text)
            << c.currencyCode << " " << c.cents;
        EXPECT_TRUE(scope.output.IsClean());
    }
}

TEST(SteamPriceTest, AnUnknownCurrencyGivesAnEmptyPriceAndAReport)
{
    FakeSteamScope scope;
    // Filled beforehand, so that a buffer left untouched would show up as "left over" and not pass
    // for an empty price.
    char buffer[Steam::kFormattedPriceCapacity] = "left over";
    EXPECT_EQ(std::string(scope.GetSteam().FormatPrice(buffer, 1999)), "");
    // No currency has been set, so the message has nothing after its colon. It is reported as an
    // error and not as an assert.
    EXPECT_EQ(scope.output.Errors(), std::vector<std::string>{"Unexpected currency : "});
    EXPECT_TRUE(scope.output.Asserts().empty());
}

TEST(SteamPriceTest, CurrencyCodesAreFoundWithoutRegardToCaseAndOthersFallBackToUsd)
{
    struct Case
    {
        const char* code;
        SteamCurrency currency;
        const char* line;
    };
    // Known codes are logged in their table form, whatever case was passed in. Unknown ones, the
    // empty one included, are quoted as given and become USD.
    const Case cases[] = {
        {"eur", SteamCurrency::EUR, "SteamCurrency = EUR (EUR)"},
        {"NzD", SteamCurrency::NZD, "SteamCurrency = NZD (NZD)"},
        {"XYZ", SteamCurrency::USD, "*** WARNING *** Currency ISO4217 code is unknown : 'XYZ'. Falling back to USD."},
        {"", SteamCurrency::USD, "*** WARNING *** Currency ISO4217 code is unknown : ''. Falling back to USD."},
    };
    for (const Case& c : cases)
    {
        FakeSteamScope scope;
        scope.GetSteam().SetCurrencyAndCountry(c.code, "DEU");
        EXPECT_EQ(scope.GetSteam().GetCurrency(), c.currency) << c.code;
        EXPECT_EQ(scope.LineCount(c.line), 1) << c.code;
        // Two letters and the terminator: a longer country is cut.
        EXPECT_STREQ(scope.GetSteam().GetCountry(), "DE");
    }
}

TEST(SteamPriceTest, LanguagesAreFoundWithoutRegardToCaseAndSelectTheirTextLanguage)
{
    struct Case
    {
        const char* name;
        SteamLanguage language;
        const char* isoCode;
        StringLanguage text;
    };
    // The text language can't be derived from the ISO code: brazilian and portuguese share "pt",
    // but brazilian gets English texts, as do schinese and koreana.
    const Case cases[] = {
        {"schinese", SteamLanguage::Schinese, "zh", StringLanguage::English},
        {"German", SteamLanguage::German, "de", StringLanguage::German},
        {"FRENCH", SteamLanguage::French, "fr", StringLanguage::French},
        {"brazilian", SteamLanguage::Brazilian, "pt", StringLanguage::English},
        {"portuguese", SteamLanguage::Portuguese, "pt", StringLanguage::Portuguese},
        {"ukrainian", SteamLanguage::Ukrainian, "uk", StringLanguage::Ukrainian},
        {"italian", SteamLanguage::Italian, "it", StringLanguage::Italian},
        {"koreana", SteamLanguage::Koreana, "ko", StringLanguage::English},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(SteamLanguageFromString(c.name), c.language) << c.name;
        EXPECT_STREQ(ToIsoCode(c.language), c.isoCode) << c.name;
        EXPECT_EQ(ToStringLanguage(c.language), c.text) << c.name;
    }
    EXPECT_EQ(SteamLanguageFromString("klingon"), SteamLanguage::Invalid);
    EXPECT_EQ(ToStringLanguage(SteamLanguage::Invalid), StringLanguage::English);
    EXPECT_EQ(SteamCurrencyFromIsoCode("gbp"), SteamCurrency::GBP);
    EXPECT_STREQ(ToIsoCode(SteamCurrency::JPY), "JPY");
}

TEST(SteamPriceTest, ValuesOutsideTheTablesAssertAndGiveNothing)
{
    OutputCapture output;
    // The count is one past the last valid value, and the -2 below lies under the first, so both
    // ends of the range are tried. Codes come back as an empty string, not null, and the text
    // language as English.
    EXPECT_STREQ(ToIsoCode(static_cast<SteamLanguage>(kSteamLanguageCount)), "");
    EXPECT_EQ(ToStringLanguage(static_cast<SteamLanguage>(-2)), StringLanguage::English);
    EXPECT_STREQ(ToIsoCode(static_cast<SteamCurrency>(kSteamCurrencyCount)), "");
    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"false", "false", "false"}));
}

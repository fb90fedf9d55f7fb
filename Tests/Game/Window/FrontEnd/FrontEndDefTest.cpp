// The front end's definition as shipped: read without a report, every text of its "strings" set
// (each enumeration-keyed record one key per value name, in the enumeration's order) and found in
// every string table, the currencies keyed by name; the elapsed-time and clock formats as tables;
// and the currency icons (none for Invalid, reported outside the enumeration).
#include "Game/Window/FrontEnd/FrontEndDef.h"

#include "Core/Time/SystemTime.h"
#include "Core/Time/TimeSystem.h"
#include "Game/Core/GameSettings.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/TestPaths.h"
#include "Support/TextArchiveLabels.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Each code is also the stem of a file in the data's String directory, so a code added here needs
// its own .string file there.
const char* const kLanguages[] = {"en", "de", "es", "fr", "it", "pl", "pt", "ro", "ru", "uk"};

// The ids a string table holds, read from its shipped file.
std::set<std::string> StringTableIds(const char* language)
{
    // Builds the path from the data directory, so "de" reads String/de.string.
    const std::string text =
        ReadWholeFile(std::string(TestPaths::DataDir()) + "/String/" + std::string(language) + ".string");
    std::set<std::string> ids;
    // An id line is recognised by a tab, the word id, a space and an opening quote. The search
    // resumes one character after the last hit, and the loop ends when no further match is found.
    for (size_t at = text.find("\tid \""); at != std::string::npos; at = text.find("\tid \"", at + 1))
    {
        // The searched pattern is five characters long, so this is the first character of the id;
        // the id runs up to the next quote.
        const size_t begin = at + 5;
        ids.insert(text.substr(begin, text.find('"', begin) - begin));
    }
    return ids;
}

// The ids of every text a record names, from its meta form ("StringId,<id>" lines).
std::vector<std::string> StringIdsOf(Archivable& record)
{
    // A vector rather than a set, so that an id named by two keys appears twice and the caller can
    // detect the sharing.
    std::vector<std::string> ids;
    std::istringstream lines(RoundTrip::WriteMeta(record));
    std::string line;
    const std::string prefix = "StringId,";
    while (std::getline(lines, line))
    {
        // The id starts after the prefix and ends before a carriage return or a quote. With
        // neither on the line, the length becomes larger than the rest of the line and substr
        // stops at the line's end.
        const size_t at = line.find(prefix);
        if (at != std::string::npos)
            ids.push_back(
                line.substr(at + prefix.size(), line.find_first_of("\r\"", at + prefix.size()) - (at + prefix.size())));
    }
    return ids;
}

// The keys directly under a record's label in the text form, in order.
std::vector<std::string> KeysUnder(const std::string& text, const std::string& label)
{
    // Nesting is judged by leading tabs alone. For a label behind two tabs, lines behind three
    // tabs give keys, deeper lines are passed over, and the first line behind two or fewer ends
    // the scan. A label that never occurs gives an empty list.
    std::vector<std::string> keys;
    std::istringstream lines(text);
    std::string line;
    std::string indent;
    bool inside = false;
    while (std::getline(lines, line))
    {
        // getline removes only the line feed, so a carriage return would otherwise stay attached
        // to the last word of the line and spoil the comparison with the label.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The number of leading tabs is both the depth of the line and the position of its first
        // word.
        const size_t depth = line.find_first_not_of('\t');
        const std::string word = line.substr(depth, line.find(' ', depth) - depth);
        if (inside)
        {
            if (depth <= indent.size())
                break;
            if (depth == indent.size() + 1)
                keys.push_back(word);
        }
        else if (word == label)
        {
            // From here on the label's own indentation is the reference depth, and only the first
            // occurrence of the label is used.
            inside = true;
            indent = line.substr(0, depth);
        }
    }
    return keys;
}

// Walks the values 0 to N - 1, so it relies on the enumeration being numbered from zero without
// gaps and on N being its count.
template <typename E, int N>
std::vector<std::string> ValueNames()
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < N; ++i)
        names.emplace_back(ToString(static_cast<E>(i)));
    return names;
}

// The definition as a record of its own, for the archive helpers.
class DefRecord final : public Archivable
{
public:
    // Keeps a reference, so the definition must outlive this wrapper, and a read through it
    // changes the caller's definition.
    explicit DefRecord(FrontEndDef& def_)
        : def(def_)
    {
    }
    void Read(Archive& archive) override { def.Read(archive); }
    void Write(Archive& archive) override { def.Write(archive); }
    FrontEndDef& def;
};

// Answers both queries with the stored time and ignores the file time passed in, which makes clock
// results independent of the machine.
class FixedTimeSystem final : public TimeSystem
{
public:
    void GetLocalTime(SystemTime& out) override { out = time; }
    void FileTimeToLocalTime(FileTime, SystemTime& out) override { out = time; }
    SystemTime time;
};

class FrontEndDefTest : public testing::Test
{
protected:
    FrontEndDefTest()
    {
        // The file and the definition are set up before LoadAllDefs, which is the step that fills
        // def.
        bed.UseShippedWindowFile(FrontEndDef::kSetName);
        bed.Register(def, FrontEndDef::kSetName);
        bed.LoadAllDefs();
        strings.LoadTable({{"Ago1", "{0} minute ago"},
                           {"AgoN", "{0} minutes ago"},
                           {"H1", "{0} hour ago"},
                           {"HN", "{0} hours ago"},
                           {"D1", "{0} day ago"},
                           {"DN", "{0} days ago"},
                           {"M1", "{0} month ago"},
                           {"MN", "{0} months ago"},
                           {"Clock", "{0}:{1}"}});
    }
    void UseTestFormats()
    {
        // Replaces the shipped ids with those of the small table loaded in the constructor, so the
        // expected texts do not depend on shipped wording. Each test has its own fixture, so the
        // change does not reach other tests.
        FrontEndStrings& s = def.strings;
        s.minutesAgoSingularFormat.SetId("Ago1");
        s.minutesAgoPluralFormat.SetId("AgoN");
        s.hoursAgoSingularFormat.SetId("H1");
        s.hoursAgoPluralFormat.SetId("HN");
        s.daysAgoSingularFormat.SetId("D1");
        s.daysAgoPluralFormat.SetId("DN");
        s.monthsAgoSingularFormat.SetId("M1");
        s.monthsAgoPluralFormat.SetId("MN");
        s.timeFormat.SetId("Clock");
    }

    // Declared first so that it already captures while the other members are built and the
    // definitions are loaded. def comes before bed, so it is still alive when the bed it was
    // registered with is destroyed.
    OutputCapture capture;
    FrontEndDef def;
    WindowTestBed bed;
    ScopedStringSystem strings;
};
} // namespace

TEST_F(FrontEndDefTest, TheShippedDefinitionReadsWithoutAReportAndSetsEveryTextFoundInEveryTable)
{
    // Covers the loading done in the fixture's constructor, so it stands before anything else in
    // the test can report.
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_TRUE(capture.Asserts().empty());
    EXPECT_EQ(def.layoutResolution, Point(1920, 1080));
    const std::string written = RoundTrip::Write(RoundTrip::Form::Text, def.strings);
    EXPECT_EQ(written.find("\"\""), std::string::npos) << "no key of the strings is left unset:\n" << written;
    std::vector<std::string> ids = StringIdsOf(def.strings);
    // The currency names lie outside def.strings, so they are added by hand and take part in both
    // the uniqueness check and the table lookups below.
    for (int32_t i = 0; i < kSteamCurrencyCount; ++i)
    {
        const SteamCurrencyData& currency = def.currencyData.steamCurrencyDatas[i];
        EXPECT_STRNE(currency.icon.GetName(), "");
        ids.emplace_back(currency.name.GetId());
    }
    // Every key holds its own text: no two keys share one.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    for (const char* language : kLanguages)
    {
        const std::set<std::string> table = StringTableIds(language);
        for (const std::string& id : ids)
            EXPECT_EQ(table.count(id), 1u) << id << " in " << language;
    }
    EXPECT_STREQ(def.gameAssemblySucceededSound.GetName(), "ui_confirm");
    EXPECT_STREQ(def.gameAssemblyFailedSound.GetName(), "ui_click");
}

TEST_F(FrontEndDefTest, EachEnumerationKeyedRecordHasOneKeyPerValueNameInTheEnumerationsOrder)
{
    // The whole definition is written, because the labels checked below sit in different parts of
    // it.
    DefRecord record{def};
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, record);
    struct Case
    {
        const char* label;
        std::vector<std::string> names;
    };
    // The last two records are not keyed by an enumeration, so their keys are spelled out.
    const Case cases[] = {
        {"worldClientKickedFromServerStrings", ValueNames<KickReason, kKickReasonCount>()},
        {"qorStoreFilterStrings", ValueNames<PortalStoreFilterType, kPortalStoreFilterTypeCount>()},
        {"qorStoreSortTypeStrings", ValueNames<PortalStoreSortType, kPortalStoreSortTypeCount>()},
        {"playerAssetsSortTypeStrings", ValueNames<PlayerAssetsSortType, kPlayerAssetsSortTypeCount>()},
        {"transactionTypeStrings", ValueNames<QorTransactionType, kQorTransactionTypeCount>()},
        {"qorLoginFailedReasonStrings", ValueNames<QorLoginFailedReason, kQorLoginFailedReasonCount>()},
        {"qorCanWatchRecordedGameStrings",
         ValueNames<QorCanWatchRecordedGameResult, kQorCanWatchRecordedGameResultCount>()},
        {"qorCanRateTwitchStreamStrings",
         ValueNames<QorCanRateTwitchStreamResult, kQorCanRateTwitchStreamResultCount>()},
        {"steamCurrencyDatas", ValueNames<SteamCurrency, kSteamCurrencyCount>()},
        {"failedJoinGameMessages", {"generic", "serverFull", "passwordDiffers", "applicationDiffers", "gameIsOver"}},
        {"chatData", {"qorChatReceiveListBoxSharedDef"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeysUnder(text, c.label), c.names) << c.label;
    // The expected lists above are computed from the enumeration and follow it when it changes;
    // these literals pin one first name and one count independently.
    EXPECT_EQ(KeysUnder(text, "qorLoginFailedReasonStrings").front(), "FailedServerStatusIsNotOnline");
    EXPECT_EQ(KeysUnder(text, "qorLoginFailedReasonStrings").size(), 8u);
    const std::vector<std::string> top = {
        "layoutResolution",           "minimumResolution",      "strings", "chatData", "currencyData",
        "gameAssemblySucceededSound", "gameAssemblyFailedSound"};
    EXPECT_EQ(TopLevelLabels(text), top) << "its own keys only, in order, without a window's";
}

TEST_F(FrontEndDefTest, ElapsedTimeChoosesItsUnitBeforeRoundingAndTheSingularOnlyForOne)
{
    UseTestFormats();
    struct Case
    {
        float seconds;
        const char* text;
    };
    // The unit is picked from the raw seconds: 3599 is below an hour, so it stays in minutes and
    // 59.98 rounds to 60. 5400 is 1.5 hours and rounds up to 2. A month counts as 30 days, so 400
    // days are 13.3 months, shown as 13. Zero takes the plural.
    const Case cases[] = {
        {0.0f, "0 minutes ago"},           {29.0f, "0 minutes ago"},          {89.0f, "1 minute ago"},
        {100.0f, "2 minutes ago"},         {3599.0f, "60 minutes ago"},       {3600.0f, "1 hour ago"},
        {5400.0f, "2 hours ago"},          {86399.0f, "24 hours ago"},        {86400.0f, "1 day ago"},
        {29.0f * 86400.0f, "29 days ago"}, {30.0f * 86400.0f, "1 month ago"}, {400.0f * 86400.0f, "13 months ago"},
    };
    for (const Case& c : cases)
    {
        DynamicString text;
        def.FormatElapsedTime(text, c.seconds);
        EXPECT_STREQ(text.GetBuffer(), c.text) << c.seconds;
    }
}

TEST_F(FrontEndDefTest, TheClockShowsTwelveOrTwentyFourHoursWithTwoDigitMinutes)
{
    UseTestFormats();
    struct Case
    {
        uint16_t hour;
        uint16_t minute;
        bool twelveHour;
        const char* text;
    };
    // On the twelve-hour clock, hour 0 becomes 12, 12 stays and 13 becomes 1. Minutes are padded
    // to two digits, hours never: 0:05 in the twenty-four-hour form.
    const Case cases[] = {{0, 5, true, "12:05"},   {13, 0, true, "1:00"}, {12, 30, true, "12:30"},
                          {11, 59, true, "11:59"}, {0, 5, false, "0:05"}, {23, 9, false, "23:09"}};
    for (const Case& c : cases)
    {
        SystemTime time;
        time.hour = c.hour;
        time.minute = c.minute;
        DynamicString text;
        def.FormatClockTime(text, time, c.twelveHour);
        EXPECT_STREQ(text.GetBuffer(), c.text) << c.hour << ":" << c.minute << " " << c.twelveHour;
    }
    // The time system's local time, with the game setting "useTwelveHourClock".
    FixedTimeSystem clock;
    clock.time.hour = 15;
    clock.time.minute = 7;
    // Declared after the clock it points to, so it is destroyed first and the clock is still alive
    // at that point. The settings below follow the same order.
    ScopedGlobal<TimeSystem> clockGlobal{g_timeSystem, &clock};
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    DynamicString text;
    def.FormatClockTime(text);
    EXPECT_STREQ(text.GetBuffer(), "3:07") << "twelve hours by default";
    // The setting is looked up on each call, so changing it takes effect at once, and the new text
    // replaces the old one in the same string.
    settings.useTwelveHourClock.SetValue(false);
    def.FormatClockTime(text);
    EXPECT_STREQ(text.GetBuffer(), "15:07");
}

TEST_F(FrontEndDefTest, ACurrencyIconIsNullForNoCurrencyAndReportedOutsideTheEnumeration)
{
    // This comes before the out-of-range call so that the empty assert list can be attributed to
    // Invalid alone.
    EXPECT_EQ(def.currencyData.GetIcon(SteamCurrency::Invalid), nullptr);
    EXPECT_TRUE(capture.Asserts().empty()) << "no currency is not a fault";
    // The count is the first index past the last currency, the nearest value that must be
    // rejected.
    EXPECT_EQ(def.currencyData.GetIcon(static_cast<SteamCurrency>(kSteamCurrencyCount)), nullptr);
    // ASSERT rather than EXPECT, because the next line indexes the first entry and must not run on
    // an empty list.
    ASSERT_EQ(capture.Asserts().size(), 1u);
    // Matches the text of the failed condition, so renaming the check or its variable also means
    // changing this string.
    EXPECT_NE(capture.Asserts()[0].find("IsIndexValid(i)"), std::string::npos);
    EXPECT_STREQ(def.currencyData.steamCurrencyDatas[static_cast<int32_t>(SteamCurrency::EUR)].icon.GetName(),
                 "ScreenDialog_CurrencyEUR");
}

/*
 * Drives HeroPreferences through JSON text kept by an in-memory platform, which the fixture places
 * under Steam before the preferences object is made. Loading tests store text under kFileName,
 * call Load and compare the entries in heroInfos; saving tests fill the list with FindOrAdd, call
 * Save and read the text back. Problems in the JSON arrive as captured prints, while a name that
 * is too long arrives as a captured error. The lookup test calls Parse directly and needs no file,
 * and the last test takes Steam down first.
 */
#include "Game/Core/HeroPreferences.h"

#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using HeroPreferenceEntry = std::tuple<std::string, std::string, int32_t>;

// Flattens the list into tuples of plain values, so that two lists compare by content and in
// order, and a failed expectation prints the entries.
std::vector<HeroPreferenceEntry> HeroPreferenceEntriesOf(const HeroPreferences& preferences)
{
    std::vector<HeroPreferenceEntry> entries;
    for (const HeroInfo& info : preferences.heroInfos)
        entries.emplace_back(info.heroName.GetBuffer(), info.skinName.GetBuffer(), info.heroKitIndex);
    return entries;
}

// Keeps the JSON problems among the prints, in the order they were made, and strips them to the
// bare message; other prints are passed over.
std::vector<std::string> HeroPreferenceReports(const OutputCapture& output)
{
    std::vector<std::string> reports;
    for (const std::string& line : output.Prints())
    {
        // The prefix is 31 characters long and must start the line. Taking size - 32 characters
        // after it also drops the line's last one: a line of 60 yields the 28 characters at 31 to
        // 58. A change to the prefix has to change both numbers.
        if (line.rfind("JSON Error (HeroPreferences) : ", 0) == 0)
            reports.push_back(line.substr(31, line.size() - 32));
    }
    return reports;
}

struct HeroPreferenceFileCase
{
    const char* name;
    // None: no file at all.
    std::optional<std::string> file;
    // Expected in file order; an empty list means that even the entry left from before the load is
    // gone.
    std::vector<HeroPreferenceEntry> entries;
    std::vector<std::string> reports;
};

class HeroPreferencesTest : public ::testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse: the capture is there before the
    // others and outlasts them, and the platform exists before ScopedSteam takes it.
    OutputCapture output;
    MemoryOnlinePlatform platform;
    ScopedSteam steam{platform};
    HeroPreferences preferences;
};
}

TEST_F(HeroPreferencesTest, EveryFileLoadsIntoAFreshListWithItsProblemsLogged)
{
    // Damage is kept as local as possible. A root that can't be used gives no entries and two
    // reports, as the search for 'heroInfos' still runs after the first. The element 7 still takes
    // a place in the list, as an entry of kit 0 ahead of Hero_Tessa's. A member that is missing or
    // of the wrong type is left at its default while its neighbours are read: the kit "2" in
    // quotes becomes 0, yet the skin "S" stays. Two entries of one name both stay.
    const std::vector<HeroPreferenceFileCase> cases = {
        {"missing", std::nullopt, {}, {}},
        {"empty", "", {}, {}},
        {"not JSON", "heroInfos: none", {}, {"Root element is not an object", "'heroInfos' was not found"}},
        {"root not an object",
         "[{\"heroName\":\"Hero_Tessa\"}]",
         {},
         {"Root element is not an object", "'heroInfos' was not found"}},
        {"no list", "{\"heroInfos\":{}}", {}, {"'heroInfos' is not an Array"}},
        {"element not an object",
         "{\"heroInfos\":[7,{\"heroName\":\"Hero_Tessa\",\"skinName\":\"Skin_Tessa_Frost\",\"heroKitIndex\":2}]}",
         {{"", "", 0}, {"Hero_Tessa", "Skin_Tessa_Frost", 2}},
         {"array element is not an Object"}},
        {"members of the wrong type",
         "{\"heroInfos\":[{\"heroName\":5,\"skinName\":\"S\",\"heroKitIndex\":\"2\"}]}",
         {{"", "S", 0}},
         {"'heroName' is not a String", "'heroKitIndex' is not an Int"}},
        {"members missing",
         "{\"heroInfos\":[{\"heroName\":\"Hero_Tessa\"}]}",
         {{"Hero_Tessa", "", 0}},
         {"'skinName' was not found", "'heroKitIndex' was not found"}},
        {"duplicates",
         "{\"heroInfos\":[{\"heroName\":\"Hero_Tessa\",\"skinName\":\"A\",\"heroKitIndex\":1},"
         "{\"heroName\":\"Hero_Tessa\",\"skinName\":\"B\",\"heroKitIndex\":2}]}",
         {{"Hero_Tessa", "A", 1}, {"Hero_Tessa", "B", 2}},
         {}},
    };
    for (const HeroPreferenceFileCase& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The platform is shared by all cases, so the file of the previous one has to go, or
        // "missing" would find it.
        platform.files.clear();
        if (each.file)
            platform.files[HeroPreferences::kFileName] = *each.file;
        // What an earlier load left is never kept.
        preferences.FindOrAdd("Hero_Left_Over");
        // Drops what the cases before and the FindOrAdd above printed, so the reports below come
        // from this Load alone.
        output.Clear();
        preferences.Load();
        EXPECT_EQ(HeroPreferenceEntriesOf(preferences), each.entries);
        EXPECT_EQ(HeroPreferenceReports(output), each.reports);
        // Holds for the cases with reports too: a JSON problem is only a print and does not make
        // the capture unclean.
        EXPECT_TRUE(output.IsClean());
    }
}

TEST_F(HeroPreferencesTest, ANameTooLongIsCutAndReported)
{
    // 300 characters are more than a hero name holds: the first 255 stay.
    const std::string longName(300, 'n');
    platform.files[HeroPreferences::kFileName] =
        "{\"heroInfos\":[{\"heroName\":\"" + longName + "\",\"skinName\":\"\",\"heroKitIndex\":1}]}";
    preferences.Load();
    ASSERT_EQ(preferences.heroInfos.Count(), 1);
    EXPECT_EQ(std::string(preferences.heroInfos[0].heroName.GetBuffer()), longName.substr(0, 255));
    // The cut does not end the reading of the entry; the kit after the name still arrives.
    EXPECT_EQ(preferences.heroInfos[0].heroKitIndex, 1);
    ASSERT_EQ(output.Errors().size(), 1u);
    EXPECT_EQ(output.Errors()[0].rfind("StringCopy failed.", 0), 0u) << output.Errors()[0];
}

TEST_F(HeroPreferencesTest, TheSavedTextIsThePrettyPrintedListAndLoadsBackUnchanged)
{
    // An empty list is still written as a member, with its brackets on one line. The std::string
    // makes this a comparison of characters, not of pointers.
    EXPECT_EQ(preferences.ToJson().GetBuffer(), std::string("{\n    \"heroInfos\": []\n}"));

    // The record of a game's choice: the skin, then the kit.
    preferences.FindOrAdd("Hero_Marrowind").skinName = "Skin_Marrowind_Ash";
    // The second call finds the entry made just above, so skin and kit end up in one record, as
    // the expected text shows.
    preferences.FindOrAdd("Hero_Marrowind").heroKitIndex = 2;
    preferences.FindOrAdd("Hero_Tessa");
    preferences.Save();
    const std::string expected = "{\n"
                                 "    \"heroInfos\": [\n"
                                 "        {\n"
                                 "            \"heroName\": \"Hero_Marrowind\",\n"
                                 "            \"skinName\": \"Skin_Marrowind_Ash\",\n"
                                 "            \"heroKitIndex\": 2\n"
                                 "        },\n"
                                 "        {\n"
                                 "            \"heroName\": \"Hero_Tessa\",\n"
                                 "            \"skinName\": \"\",\n"
                                 "            \"heroKitIndex\": 0\n"
                                 "        }\n"
                                 "    ]\n"
                                 "}";
    EXPECT_EQ(platform.files[HeroPreferences::kFileName], expected);
    // The one write is Save's; the FindOrAdd calls and the changes through their references wrote
    // nothing.
    EXPECT_EQ(platform.writeCount, 1);

    // A second object has nothing but the platform's file to take its entries from, so equality
    // below proves the round trip.
    HeroPreferences loaded;
    loaded.Load();
    EXPECT_EQ(HeroPreferenceEntriesOf(loaded), HeroPreferenceEntriesOf(preferences));
    // Filling the list from a file does not count as a change to be saved.
    EXPECT_FALSE(loaded.isChanged);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(HeroPreferencesTest, FindAnswersTheFirstEntryOfTheExactNameAndFindOrAddAddsOnlyWhenThereIsNone)
{
    preferences.Parse("{\"heroInfos\":[{\"heroName\":\"Hero_Tessa\",\"skinName\":\"A\",\"heroKitIndex\":1},"
                      "{\"heroName\":\"Hero_Tessa\",\"skinName\":\"B\",\"heroKitIndex\":2}]}");
    ASSERT_NE(preferences.Find("Hero_Tessa"), nullptr);
    // Compares addresses: the answer is the stored entry itself, not a copy, and of the two of
    // this name it is the first.
    EXPECT_EQ(preferences.Find("Hero_Tessa"), &preferences.heroInfos[0]);
    // Upper and lower case matter.
    EXPECT_EQ(preferences.Find("hero_tessa"), nullptr);
    EXPECT_EQ(&preferences.FindOrAdd("Hero_Tessa"), &preferences.heroInfos[0]);
    EXPECT_EQ(preferences.heroInfos.Count(), 2);

    HeroInfo& added = preferences.FindOrAdd("Hero_Marrowind");
    EXPECT_EQ(preferences.heroInfos.Count(), 3);
    // A new entry goes to the end, with kit 0.
    EXPECT_EQ(HeroPreferenceEntriesOf(preferences).back(), HeroPreferenceEntry("Hero_Marrowind", "", 0));
    EXPECT_EQ(&added, preferences.Find("Hero_Marrowind"));
}

TEST_F(HeroPreferencesTest, WithoutACloudNothingIsReadOrWritten)
{
    // The file below is present on the platform, so an empty list after Load shows that it was not
    // read, rather than that there was nothing to read.
    steam.steam.Teardown();
    platform.files[HeroPreferences::kFileName] = "{\"heroInfos\":[{\"heroName\":\"Hero_Tessa\"}]}";
    preferences.Load();
    EXPECT_EQ(preferences.heroInfos.Count(), 0);
    // Gives Save an entry to write, so that a write count of 0 means something.
    preferences.FindOrAdd("Hero_Marrowind");
    preferences.Save();
    EXPECT_EQ(platform.writeCount, 0);
}

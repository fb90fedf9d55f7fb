/*
 * Drives IgnoreList, a list of 64-bit account ids, through JSON text on an in-memory platform and
 * through its add and remove calls. The loading and saving tests exchange text with the platform
 * under kFileName, where ids stand as decimal strings. Bad entries are reported by prints, whereas
 * a refused add or remove raises an assertion; the capture keeps the two apart. The isChanged flag
 * is followed throughout: adding and removing set it, loading and refused calls leave it unset.
 */
#include "Game/Core/IgnoreList.h"

#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Copies the ids into a standard vector, which compares in order and prints in a failure.
std::vector<int64_t> IgnoredIdsOf(const IgnoreList& list)
{
    return std::vector<int64_t>(list.ignoredAccountIds.begin(), list.ignoredAccountIds.end());
}

std::vector<std::string> IgnoreListReports(const OutputCapture& output)
{
    std::vector<std::string> reports;
    for (const std::string& line : output.Prints())
    {
        // The prefix has 26 characters, and size - 27 leaves out the line's last one as well: a
        // line of 50 yields the 23 characters at 26 to 48. Both numbers follow from the prefix.
        if (line.rfind("JSON Error (IgnoreList) : ", 0) == 0)
            reports.push_back(line.substr(26, line.size() - 27));
    }
    return reports;
}

struct IgnoreListFileCase
{
    const char* name;
    // None: no file at all.
    std::optional<std::string> file;
    std::vector<int64_t> ids;
    std::vector<std::string> reports;
};

class IgnoreListTest : public ::testing::Test
{
protected:
    // The capture comes first and so outlasts the rest; the platform has to exist before
    // ScopedSteam is given it.
    OutputCapture output;
    MemoryOnlinePlatform platform;
    ScopedSteam steam{platform};
    IgnoreList list;
};
}

TEST_F(IgnoreListTest, EveryFileLoadsIntoAFreshListWithItsBadEntriesLoggedAndSkipped)
{
    const std::vector<IgnoreListFileCase> cases = {
        {"missing", std::nullopt, {}, {}},
        {"empty", "", {}, {}},
        {"not JSON",
         "{\"ignoredAccountIds\":[",
         {},
         {"Root element is not an object", "'ignoredAccountIds' was not found"}},
        {"root not an object", "[\"5\"]", {}, {"Root element is not an object", "'ignoredAccountIds' was not found"}},
        {"element not a string",
         "{\"ignoredAccountIds\":[\"12\",12,{},\"-7\"]}",
         {12, -7},
         {"array element is not a String", "array element is not a String"}},
        // Kept as they come: the list checks neither duplicates, nor 0, nor the own id here.
        {"duplicates and zero", "{\"ignoredAccountIds\":[\"3\",\"3\",\"0\",\"\"]}", {3, 3, 0}, {}},
        {"above 2^53",
         "{\"ignoredAccountIds\":[\"9007199254740993\",\"-9223372036854775808\"]}",
         {9007199254740993, INT64_MIN},
         {}},
        {"not whole numbers",
         "{\"ignoredAccountIds\":[\"abc\",\"12x\",\" 12\",\"+12\",\"-\",\"1.5\",\"4\\u00002\",\"40\"]}",
         {40},
         {"'abc' is not an account id", "'12x' is not an account id", "' 12' is not an account id",
          "'+12' is not an account id", "'-' is not an account id", "'1.5' is not an account id",
          "'4' is not an account id"}},
        {"out of range",
         "{\"ignoredAccountIds\":[\"9223372036854775808\",\"-9223372036854775809\",\"41\"]}",
         {41},
         {"'9223372036854775808' is not an account id", "'-9223372036854775809' is not an account id"}},
    };
    for (const IgnoreListFileCase& each : cases)
    {
        SCOPED_TRACE(each.name);
        platform.files.clear();
        if (each.file)
            platform.files[IgnoreList::kFileName] = *each.file;
        // An id that appears in none of the files, so it would show up if Load added to the list
        // instead of replacing it.
        list.ignoredAccountIds.PushBack(99);
        output.Clear();
        list.Load();
        EXPECT_EQ(IgnoredIdsOf(list), each.ids);
        EXPECT_EQ(IgnoreListReports(output), each.reports);
        EXPECT_TRUE(output.IsClean());
    }
}

TEST_F(IgnoreListTest, TheSavedTextHoldsTheIdsAsDecimalStringsAndLoadsBackUnchanged)
{
    EXPECT_EQ(list.ToJson().GetBuffer(), std::string("{\n    \"ignoredAccountIds\": []\n}"));
    // 2^53 + 1 again, now on the way out: writing it as a JSON number would let readers that use
    // doubles round it.
    list.AddAccountToIgnore(9007199254740993);
    list.AddAccountToIgnore(-42);
    list.Save();
    EXPECT_EQ(platform.files[IgnoreList::kFileName], "{\n"
                                                     "    \"ignoredAccountIds\": [\n"
                                                     "        \"9007199254740993\",\n"
                                                     "        \"-42\"\n"
                                                     "    ]\n"
                                                     "}");
    IgnoreList loaded;
    // Reads the text just saved, as both lists reach the same platform.
    loaded.Load();
    EXPECT_EQ(IgnoredIdsOf(loaded), IgnoredIdsOf(list));
    EXPECT_FALSE(loaded.isChanged);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(IgnoreListTest, AddsAndRemovesAreLoggedAndTheInvalidOnesRefused)
{
    list.AddAccountToIgnore(76561198000000001);
    EXPECT_TRUE(list.isChanged);
    EXPECT_TRUE(list.IsIgnored(76561198000000001));
    // Reset by hand, so that the check after the loop shows whether a refused add set it again.
    list.isChanged = false;

    // The two refusals are the id 0 and an id already in the list.
    for (const int64_t refused : {int64_t{0}, int64_t{76561198000000001}})
    {
        output.Clear();
        EXPECT_FALSE(list.CanAddAccountToIgnore(refused));
        list.AddAccountToIgnore(refused);
        // Exactly one assertion, from the add: asking CanAddAccountToIgnore beforehand raises
        // none.
        EXPECT_EQ(output.Asserts(), std::vector<std::string>{"CanAddAccountToIgnore(accountId)"});
    }
    EXPECT_EQ(IgnoredIdsOf(list), std::vector<int64_t>{76561198000000001});
    EXPECT_FALSE(list.isChanged);

    output.Clear();
    // 5 is not in the list. The removal is printed even so, next to the assertion, but list and
    // flag stay as they were.
    list.RemoveAccountToIgnore(5);
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"CanRemoveAccountToIgnore(accountId)"});
    EXPECT_EQ(output.Prints(), std::vector<std::string>{"IgnoreList::RemoveAccountToIgnore : 5\n"});
    EXPECT_FALSE(list.isChanged);
}

TEST_F(IgnoreListTest, RemovingAnIdListedTwiceTakesTheFirstAndKeepsTheOthersInOrder)
{
    // Parse keeps duplicates, which is the way to get an id in twice, since AddAccountToIgnore
    // refuses the second.
    list.Parse("{\"ignoredAccountIds\":[\"3\",\"8\",\"3\",\"9\"]}");
    output.Clear();
    list.RemoveAccountToIgnore(3);
    // Later ids move up by one place. Filling the gap with the last id would give 9, 8, 3 instead.
    EXPECT_EQ(IgnoredIdsOf(list), (std::vector<int64_t>{8, 3, 9}));
    // One removal takes one occurrence, so the account is still ignored through the second 3.
    EXPECT_TRUE(list.IsIgnored(3));
    EXPECT_TRUE(list.isChanged);
    EXPECT_EQ(output.Prints(), std::vector<std::string>{"IgnoreList::RemoveAccountToIgnore : 3\n"});
}

#include "Core/String/StringSystem.h"

#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/StringTableArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
}

TEST(StringSystemTest, ATableReadFromItsArchiveAnswersLookupsById)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringSystem system;
    RecordingArchive archive;
    AddStringTable(archive, {{"Menu_Play", "Play"}, {"Menu_Quit", "Leave the field"}, {"Tip_Multi", "One\\nTwo"}});
    system.ReadTable(archive);

    EXPECT_EQ(3, system.Count());
    EXPECT_STREQ("Play", system.FindString("Menu_Play", ""));
    EXPECT_STREQ("Leave the field", system.FindString("Menu_Quit", ""));
    EXPECT_STREQ("One\nTwo", system.FindString("Tip_Multi", ""));
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(capture.IsClean());
    system.Clear();
    EXPECT_EQ(0, system.Count());
    EXPECT_TRUE(capture.IsClean()) << "every text went back to its pool";
}

TEST(StringSystemTest, AMissingIdIsReportedWithItsContextAndGivesNull)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringSystem system;
    EXPECT_STREQ("null", system.FindString("Hero_Unknown", "Window: HeroSelect"));
    EXPECT_EQ(Strings{"Failed to find StringId: Hero_Unknown\n\nError Context:\nWindow: HeroSelect"}, capture.Errors());
}

TEST(StringSystemTest, ADuplicateIdKeepsTheFirstTextAndLeavesNothingUnreleased)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringSystem system;
    RecordingArchive archive;
    AddStringTable(archive, {{"Menu_Play", "Play"}, {"Menu_Play", "Second"}, {"Menu_Store", "Store"}});
    system.ReadTable(archive);
    EXPECT_EQ(Strings{"!HasKey(key)"}, capture.Asserts());
    EXPECT_EQ(2, system.Count());
    EXPECT_STREQ("Play", system.FindString("Menu_Play", ""));
    EXPECT_STREQ("Store", system.FindString("Menu_Store", ""));

    capture.Clear();
    system.Clear();
    EXPECT_TRUE(capture.IsClean()) << "no pool reports unreleased texts";
}

TEST(StringSystemTest, LongTextsAreKeptWhole)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringSystem system;
    const std::string longText = std::string(3000, 'w') + "\xE2\x82\xAC end";
    RecordingArchive archive;
    AddStringTable(archive, {{"Lore_Long", longText}});
    system.ReadTable(archive);
    EXPECT_EQ(longText, std::string(system.FindString("Lore_Long", "")));
    system.Clear();
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringSystemTest, EveryClearAndTableReadMovesTheSerialOnAndSerialsAreNeverReused)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    std::vector<int32_t> serials;
    {
        StringSystem first;
        serials.push_back(first.GetLanguageSerial());
        RecordingArchive archive;
        AddStringTable(archive, {{"A", "a"}});
        first.ReadTable(archive);
        serials.push_back(first.GetLanguageSerial());
        first.Clear();
        serials.push_back(first.GetLanguageSerial());
    }
    StringSystem second;
    serials.push_back(second.GetLanguageSerial());
    for (size_t i = 1; i < serials.size(); ++i)
        EXPECT_LT(serials[i - 1], serials[i]) << i;
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringSystemTest, ACountAboveTheCeilingReadsNoEntries)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringSystem system;
    RecordingArchive archive;
    archive.AddEntry("stringCount", "2000000000");
    system.ReadTable(archive);
    EXPECT_EQ(0, system.Count());
    EXPECT_EQ(1u, archive.Errors().size());
    system.Clear();
}

TEST(StringSystemTest, DestroyingALoadedSystemIsReportedAndFreesItsTable)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    {
        StringSystem system;
        RecordingArchive archive;
        AddStringTable(archive, {{"Menu_Play", "Play"}});
        system.ReadTable(archive);
    }
    EXPECT_EQ(Strings{"_strings.IsEmpty()"}, capture.Asserts());
    EXPECT_TRUE(capture.Errors().empty());
}

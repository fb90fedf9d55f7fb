/*
 * Checks how string tables are loaded, looked up, switched by language and released. The fixture
 * tests go the whole way from a language through the data system to a ".string" file, either
 * shipped or written by the test. The plain tests hand an archive straight to ReadTable and need
 * no files. Both kinds read results through FindString or a StringId and compare the reports held
 * in the capture. A loaded system has to be cleared before it is destroyed, because its destructor
 * asserts on a table that still holds entries.
 */
#include "Core/String/StringSystem.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Data/DataSystem.h"
#include "Core/File/MemoryStream.h"
#include "Core/String/StringEntry.h"
#include "Core/String/StringId.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTempFolder.h"
#include "Support/StringTableArchive.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Ids the shipped tables hold in every language.
const Strings kShippedIds = {"FrontEnd_Play",  "FrontEnd_Options", "FrontEnd_Quit", "Match_Victory",
                             "Hud_GoldGained", "Hud_KillFeed",     "Hud_Respawn",   "Tip_Shop"};

// The string system as start-up sets it up, on a data folder: the shipped one, or a folder of
// the test's own (root) with the tables it writes.
class StringSystemDataTest : public testing::Test
{
protected:
    // The globals are swapped in the body, when all members are already built, and the old values
    // are kept so that other tests in the process find them again.
    StringSystemDataTest()
    {
        previousFileSystem = g_fileSystem;
        g_fileSystem = &fileSystem;
        previousDataSystem = g_dataSystem;
        g_dataSystem = &dataSystem;
        previousStringSystem = g_stringSystem;
        g_stringSystem = &strings;
    }

    ~StringSystemDataTest() override
    {
        // Must come first: it empties the table while the fixture's systems are still installed,
        // and spares the destructor of strings its assert.
        strings.Clear();
        g_stringSystem = previousStringSystem;
        g_dataSystem = previousDataSystem;
        g_fileSystem = previousFileSystem;
    }

    void UseShippedData()
    {
        dataSystem.SetupFileSystem(TestPaths::DataDir());
        // Drops whatever the setup reported, so a test compares only what its own calls cause.
        capture.Clear();
    }

    void UseOwnData()
    {
        // Tests call this before WriteTable, so the table files appear only after the data system
        // has been pointed at the folder.
        dataSystem.SetupFileSystem(root.c_str());
        capture.Clear();
    }

    // A ".string" file of the test's own data folder, from its text archive lines (CR LF added).
    void WriteTable(const char* code, const Strings& lines)
    {
        // The code is the language's file name, such as "en", which gives root/String/en.string.
        const std::string path = root + "/String/" + code + ".string";
        std::filesystem::create_directories(root + "/String");
        // Binary mode keeps the CR LF below as written; text mode on some platforms would expand
        // the LF again. The stream closes when the function returns, so the file is complete
        // before a test loads it.
        std::ofstream stream(path, std::ios::binary);
        for (const std::string& line : lines)
            stream << line << "\r\n";
    }

    // Members are destroyed from the bottom up: strings goes before the data and file systems, and
    // the capture goes last, so it can still record what the others report.
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedTempFolder folder;
    // Built from folder, which therefore has to be declared above it.
    std::string root = folder / "Data";
    PosixFileSystem fileSystem;
    FileSystem* previousFileSystem = nullptr;
    DataSystem dataSystem;
    DataSystem* previousDataSystem = nullptr;
    StringSystem strings;
    StringSystem* previousStringSystem = nullptr;
};
}

TEST_F(StringSystemDataTest, TheShippedTablesAreLoadedInTwoLanguagesAndIdsFollowTheSwitch)
{
    UseShippedData();
    // The ids are made before any table is loaded and kept across the switches, so their text has
    // to be looked up when it is asked for, not when the id is built.
    const StringId play("FrontEnd_Play");
    const StringId tip("Tip_Shop");
    const StringId killFeed("Hud_KillFeed");
    DynamicString out;

    strings.LoadLanguage(StringLanguage::English);
    EXPECT_EQ(StringLanguage::English, strings.GetLanguage());
    EXPECT_STREQ("Play", play.GetText());
    EXPECT_STREQ("Buy items at the shop in your keep.\nItems stay until you sell them.", tip.GetText());
    killFeed.Format(out, "Rook", "Warden");
    EXPECT_STREQ("Rook defeated Warden", out.GetBuffer());

    strings.LoadLanguage(StringLanguage::German);
    EXPECT_EQ(StringLanguage::German, strings.GetLanguage());
    EXPECT_STREQ("Spielen", play.GetText());
    // Writes into the same string as before: the result must replace the English sentence, not
    // follow it.
    killFeed.Format(out, "Rook", "Warden");
    EXPECT_STREQ("Rook hat Warden besiegt", out.GetBuffer());

    strings.LoadLanguage(StringLanguage::Ukrainian);
    // Spelled as UTF-8 bytes, so the comparison does not depend on the encoding the compiler
    // assumes for this source.
    EXPECT_STREQ("\xD0\x93\xD1\x80\xD0\xB0\xD1\x82\xD0\xB8", play.GetText()); // "Грати"

    EXPECT_TRUE(capture.IsClean());
    // One print for each load, in call order.
    EXPECT_EQ((Strings{"StringSystem::LoadLanguage : English\n", "StringSystem::LoadLanguage : German\n",
                       "StringSystem::LoadLanguage : Ukrainian\n"}),
              capture.Prints());
}

TEST_F(StringSystemDataTest, EveryLanguageShipsEveryIdWithAText)
{
    UseShippedData();
    strings.LoadLanguage(StringLanguage::English);
    // English serves as the reference. Equal counts catch an id that is missing from a table even
    // when kShippedIds does not list it.
    const int32_t englishCount = strings.Count();
    EXPECT_LE(static_cast<int32_t>(kShippedIds.size()), englishCount);
    for (int32_t value = 0; value < kStringLanguageCount; ++value)
    {
        const StringLanguage language = static_cast<StringLanguage>(value);
        strings.LoadLanguage(language);
        EXPECT_EQ(englishCount, strings.Count()) << ToString(language);
        // A missing id gives "null", which is not empty and passes here. It is the IsClean check
        // below that catches it, through the reported error.
        for (const std::string& id : kShippedIds)
            EXPECT_FALSE(IsStringEmpty(strings.FindString(id.c_str(), ""))) << ToString(language) << " " << id;
        EXPECT_TRUE(capture.IsClean()) << ToString(language);
    }
}

TEST_F(StringSystemDataTest, AMissingTableIsReportedByTheDataSystemAndLeavesTheTableEmpty)
{
    UseOwnData();
    WriteTable("en", {"TXT", "versionNumber 0", "stringCount 1", "string", "\tid \"Menu_Play\"", "\tvalue \"Play\""});
    strings.LoadLanguage(StringLanguage::English);
    // Shows that there is an entry to lose, so the 0 after the failed load means the old table was
    // dropped.
    EXPECT_EQ(1, strings.Count());

    const StringId play("Menu_Play");
    strings.LoadLanguage(StringLanguage::Italian);
    EXPECT_EQ(0, strings.Count());
    // Fatal on purpose, because the lines below index the first error.
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_NE(std::string::npos, capture.Errors()[0].find("File not found: "));
    EXPECT_NE(std::string::npos, capture.Errors()[0].find("it.string"));
    EXPECT_NE(std::string::npos, capture.Errors()[0].find("Referenced from: StringSystem"));

    capture.Clear();
    // The English text must not linger in the id: it now gives the fallback and reports an error
    // with an empty context.
    EXPECT_STREQ("null", play.GetText());
    EXPECT_EQ(Strings{"Failed to find StringId: Menu_Play\n\nError Context:\n"}, capture.Errors());
}

TEST_F(StringSystemDataTest, ALanguageOutsideTheTenAssertsAndLoadsNothing)
{
    UseShippedData();
    strings.LoadLanguage(StringLanguage::English);
    capture.Clear();
    // The count itself is the first value past the last language. The English table is gone
    // afterwards, so even a refused language empties the system.
    strings.LoadLanguage(static_cast<StringLanguage>(kStringLanguageCount));
    EXPECT_EQ(0, strings.Count());
    ASSERT_FALSE(capture.Asserts().empty());
    // The recorded condition is the literal false. The capture lets the call go on after it, which
    // is why the data system's error follows.
    EXPECT_EQ("false", capture.Asserts()[0]);
    EXPECT_EQ(1u, capture.Errors().size()) << "the data system reports the file it cannot find";
}

TEST_F(StringSystemDataTest, ADuplicateIdInAFileKeepsTheFirstTextAndTheTableIsReleasedWhole)
{
    UseOwnData();
    // The duplicate stands in the middle, so Menu_Quit shows that reading goes on after the
    // refused entry: three entries announced, two kept.
    WriteTable("fr", {"TXT", "versionNumber 0", "stringCount 3", "string", "\tid \"Menu_Play\"", "\tvalue \"Jouer\"",
                      "string", "\tid \"Menu_Play\"", "\tvalue \"Encore\"", "string", "\tid \"Menu_Quit\"",
                      "\tvalue \"Quitter\""});
    strings.LoadLanguage(StringLanguage::French);
    EXPECT_EQ(Strings{"!HasKey(key)"}, capture.Asserts());
    EXPECT_EQ(2, strings.Count());
    EXPECT_STREQ("Jouer", strings.FindString("Menu_Play", ""));
    EXPECT_STREQ("Quitter", strings.FindString("Menu_Quit", ""));

    // Removes the expected assert, so the check after Clear sees only what releasing the table
    // reports.
    capture.Clear();
    strings.Clear();
    EXPECT_TRUE(capture.IsClean()) << "no pool reports a text left unreleased";
}

TEST_F(StringSystemDataTest, ALongTextIsLoadedWhole)
{
    UseOwnData();
    // The file holds a backslash and an n, which loading turns into one newline: 1902 characters
    // written, 1901 expected.
    const std::string longText = std::string(1500, 'a') + "\\n" + std::string(400, 'b');
    WriteTable("es", {"TXT", "versionNumber 0", "stringCount 1", "string", "\tid \"Lore_Long\"",
                      "\tvalue \"" + longText + "\""});
    strings.LoadLanguage(StringLanguage::Spanish);
    EXPECT_EQ(std::string(1500, 'a') + "\n" + std::string(400, 'b'), std::string(strings.FindString("Lore_Long", "")));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(StringSystemDataTest, AFileThatEndsEarlyKeepsTheEntriesItHas)
{
    UseOwnData();
    // Announces three entries but holds one. Adding the absent ones with empty ids would trip the
    // duplicate assert at the second of them.
    WriteTable("pl", {"TXT", "versionNumber 0", "stringCount 3", "string", "\tid \"Menu_Play\"", "\tvalue \"Graj\""});
    strings.LoadLanguage(StringLanguage::Polish);
    EXPECT_EQ(1, strings.Count());
    EXPECT_STREQ("Graj", strings.FindString("Menu_Play", ""));
    EXPECT_TRUE(capture.Asserts().empty()) << "no empty id is taken for a duplicate";
}

TEST(StringSystemTest, ATableReadFromItsArchiveAnswersLookupsById)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringSystem system;
    RecordingArchive archive;
    // The doubled backslash puts the two characters of an escape into the archive, so escapes are
    // resolved for this kind of archive as well as for files.
    AddStringTable(archive, {{"Menu_Play", "Play"}, {"Menu_Quit", "Leave the field"}, {"Tip_Multi", "One\\nTwo"}});
    system.ReadTable(archive);

    EXPECT_EQ(3, system.Count());
    EXPECT_STREQ("Play", system.FindString("Menu_Play", ""));
    EXPECT_STREQ("Leave the field", system.FindString("Menu_Quit", ""));
    EXPECT_STREQ("One\nTwo", system.FindString("Tip_Multi", ""));
    // Reading must use up all entries; one left over would mean that the table was read out of
    // step.
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(capture.IsClean());
    // Cleared by hand, so that the release can be checked while the system still exists.
    system.Clear();
    EXPECT_EQ(0, system.Count());
    EXPECT_TRUE(capture.IsClean()) << "every text went back to its pool";
}

TEST(StringSystemTest, AMissingIdIsReportedWithItsContextAndGivesNull)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringSystem system;
    // No table was read, so the lookup runs on an empty one. The second argument goes unchanged to
    // the end of the error text.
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
    // A single assert for the one duplicate. The refused entry's texts must also go back to their
    // pools, which the check after Clear confirms.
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
    // 3000 letters, a three-byte UTF-8 character and four more bytes make 3007. The space after
    // the last escape also ends it; a hex digit there would be read as part of it.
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
        // This system is gone before the second one is built, so a serial that started afresh in
        // each object would repeat and fail the comparison below.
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
    // Strictly rising neighbours are enough to prove that all four serials differ.
    for (size_t i = 1; i < serials.size(); ++i)
        EXPECT_LT(serials[i - 1], serials[i]) << i;
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringSystemTest, ATableOfMoreEntriesThanARecordListMayHoldLoadsWhole)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    // One more than the ceiling for record lists, so a table read under that ceiling would be
    // refused.
    const int32_t count = kMaxElementCount + 1;
    MemoryStream written;
    {
        // The block ends the writing archive before its bytes are taken for reading.
        BinaryStreamArchive archive(&written);
        archive.WriteInt("stringCount", count);
        // One entry is reused for the whole loop; each Format replaces the text of the round
        // before.
        StringEntry entry;
        for (int32_t i = 0; i < count; ++i)
        {
            entry.id.Format("Id_%d", i);
            entry.value.Format("%d", i);
            archive.WriteObject("string", entry);
        }
    }
    MemoryStream stream(written.GetWrittenBytes(), written.GetWrittenSize());
    BinaryStreamArchive archive(&stream);
    StringSystem system;
    system.ReadTable(archive);
    EXPECT_EQ(count, system.Count());
    // This id exists only if count is at least 100001, so lowering kMaxElementCount below 100000
    // breaks this line.
    EXPECT_STREQ("100000", system.FindString("Id_100000", ""));
    EXPECT_TRUE(capture.IsClean());

    // The bytes left still bound the count.
    MemoryStream cut(written.GetWrittenBytes(), 64);
    // The 64 bytes still start with the full count. That count is refused as a whole with one
    // error, rather than entries being read until the bytes run out.
    BinaryStreamArchive cutArchive(&cut);
    system.Clear();
    system.ReadTable(cutArchive);
    EXPECT_EQ(0, system.Count());
    EXPECT_EQ(1u, capture.Errors().size());
    system.Clear();
}

// A table read from an archive that cannot tell its bytes left keeps the ceiling of record lists.
TEST(StringSystemTest, ACountAboveTheCeilingReadsNoEntries)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    StringSystem system;
    RecordingArchive archive;
    // Fits in an int32_t, whose maximum is 2147483647, so it is the ceiling that refuses it and
    // not an overflow while parsing.
    archive.AddEntry("stringCount", "2000000000");
    system.ReadTable(archive);
    EXPECT_EQ(0, system.Count());
    // The refusal is recorded by the archive itself, not looked for in the capture.
    EXPECT_EQ(1u, archive.Errors().size());
    system.Clear();
}

TEST(StringSystemTest, DestroyingALoadedSystemIsReportedAndFreesItsTable)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    {
        // The inner block runs the destructor while the capture is still there to be checked.
        StringSystem system;
        RecordingArchive archive;
        AddStringTable(archive, {{"Menu_Play", "Play"}});
        system.ReadTable(archive);
    }
    EXPECT_EQ(Strings{"_strings.IsEmpty()"}, capture.Asserts());
    // After the assert the destructor still releases the texts; otherwise the pools would report
    // them as errors.
    EXPECT_TRUE(capture.Errors().empty());
}

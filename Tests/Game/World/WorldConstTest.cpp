/*
 * Checks the world constants from file to use: reading and writing the section files, refusing
 * wrong counts, reloading on change, and the lookups that game code makes on the loaded values.
 * Tests of single records fill them by hand and call the lookup, so they need no files. Tests of
 * loading use a data folder, either a temporary one with the few files they write or the shipped
 * one. Most invalid inputs are expected to give a fallback value plus a captured assert or error,
 * so many tests run a table of cases and compare both.
 */
#include "Game/World/WorldConst.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/Data/FileWatcher.h"
#include "Core/File/MemoryStream.h"
#include "Core/String/StringLanguage.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ScopedStringSystem.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Lines end in CR LF, as the archives write them. Tests put this in front of each file they make,
// entity files included.
constexpr const char* kWorldConstHeader = "TXT\r\nversionNumber 0\r\n";

// The body of a shipped section file: what follows its byte-order mark and header.
std::string ShippedBody(const std::string& label)
{
    // Binary mode keeps the CR LF pairs as they are, which the byte-for-byte comparison with the
    // written text relies on.
    std::ifstream stream(std::string(TestPaths::DataDir()) + "/WorldConst/" + label + ".worldConst", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const std::string header = std::string("\xEF\xBB\xBF") + kWorldConstHeader;
    // Searching backwards from position 0 is a prefix test. A file that is absent or starts
    // otherwise gives an empty string, which the caller asserts against.
    return text.rfind(header, 0) == 0 ? text.substr(header.size()) : std::string();
}

class WorldConstTest : public testing::Test
{
protected:
    // The global watcher is replaced by the fixture's own, so a test can count the watched files
    // and trigger the check itself.
    WorldConstTest()
        : previousWatcher(g_fileWatcher)
    {
        g_fileWatcher = &watcher;
    }
    // Teardown runs while the global still points at the fixture's watcher, so the constants let
    // go of their files there. It is also called for tests that never ran Setup and for one that
    // has already torn down, so it must accept both.
    ~WorldConstTest() override
    {
        constants.Teardown();
        g_fileWatcher = previousWatcher;
    }

    ScopedDataFolder folder;
    FileWatcher watcher;
    FileWatcher* previousWatcher;
    RecordingGameSlots slots;
    // Declared last and so destroyed first, while the slots, the watcher and the folder still
    // exist.
    WorldConst constants;
};
}

TEST_F(WorldConstTest, TheShippedSectionsReadAndWriteBackTheirOwnFilesInEveryForm)
{
    WorldConst::SectionTable sections;
    constants.GetSections(sections);
    int32_t builtCount = 0;
    for (const WorldConst::Section& section : sections)
    {
        // A table entry may carry a label without a record. Such entries are skipped here, and the
        // count below notices if a section loses its record.
        if (section.data == nullptr)
            continue;
        ++builtCount;
        SCOPED_TRACE(section.label);
        const std::string body = ShippedBody(section.label);
        ASSERT_FALSE(body.empty());
        const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, body, *section.data);
        EXPECT_TRUE(read.IsClean()) << (read.errors.empty() ? "" : read.errors[0]);
        EXPECT_TRUE(read.consumedAll);
        // Reading and then writing must give the file back exactly, so a key that is out of order,
        // dropped or formatted differently fails here.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, *section.data), body);
        // The binary form carries the same values.
        const std::string binary = RoundTrip::Write(RoundTrip::Form::Binary, *section.data);
        EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Binary, binary, *section.data).IsClean());
        // The text is written once more after the binary read into the same record, so a value
        // changed by the binary form shows up as different text.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, *section.data), body);
    }
    EXPECT_EQ(builtCount, 30);
    // Index 30 exists beside 30 built sections, so at least one entry of the table has no record.
    EXPECT_STREQ(sections[30].label, "rudizozovu");
    EXPECT_STREQ(sections[3].label, "experience");
}

TEST_F(WorldConstTest, AWrongCountOrALongListKeepsTheDefaults)
{
    struct Case
    {
        Archivable* record;
        std::vector<std::string> lines;
        // The full message, including the count given and the count required or allowed.
        std::string error;
    };
    // The count is one short of the 15 required, and no level values follow because the count
    // itself is to be refused. The label has to be spelled as the archive spells it.
    std::vector<std::string> fourteen = {"localExperienceRewardRange 1.0", "maxLastHeroAffectTime 1.0",
                                         "experienceLevelThesholdCount 14"};
    ExperienceConstData experience;
    DamageResponseList damageResponses;
    DefenseResponseList defenseResponses;
    HeroKitsConstData heroKits;
    LastHitChallengeData fewUnits;
    LastHitChallengeData fewBonuses;
    const std::vector<std::string> heroKitsLines = {"accountLevelsPerGearPoint 1",   "totalMaxGearPoints 1",
                                                    "totalMaxAttributePoints 1",     "weakPenaltyPointThreshold 1",
                                                    "strongPenaltyPointThreshold 1", "attributePipValueCount 0",
                                                    "totalMaxAttributePipValue 1",   "attributeCount 8"};
    // Four complete units satisfy the first exact count, so the read gets as far as the bonus
    // count of 2. The point value 7 marks the units as read when they are checked at the end.
    std::vector<std::string> fourUnits = {"gameModeId \"\"", "unitLastHitDataCount 4"};
    for (int32_t unit = 0; unit < 4; ++unit)
        fourUnits.insert(fourUnits.end(), {"unitLastHitData", "\tunitDef \"\"", "\tunitName \"\"",
                                           "\tstatisticIcon \"\"", "\tpointValue 7"});
    fourUnits.push_back("bonusDataCount 2");
    // Two rules are covered. Fixed arrays need exactly their size, so 14 of 15 is refused; bounded
    // lists accept up to a maximum, so 6 of 5 is refused.
    const std::vector<Case> cases = {
        {&experience, fourteen,
         "experienceLevelThesholdCount does not have correct count. 14 specified but 15 required."},
        {&heroKits, heroKitsLines, "attributeCount does not have correct count. 8 specified but 9 required."},
        {&fewUnits,
         {"gameModeId \"\"", "unitLastHitDataCount 5"},
         "unitLastHitDataCount does not have correct count. 5 specified but 4 required."},
        {&fewBonuses, fourUnits, "bonusDataCount does not have correct count. 2 specified but 3 required."},
        {&damageResponses,
         {"damageResponseCount 6", "padding-past-the-count"},
         "damageResponseCount exceeds the maximum allowed. 6 requested but only 5 allowed."},
        {&defenseResponses,
         {"defenseResponseCount 5", "padding-past-the-count"},
         "defenseResponseCount exceeds the maximum allowed. 5 requested but only 4 allowed."},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.error);
        std::string body;
        for (const std::string& line : item.lines)
            body += line + "\r\n";
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, body, *item.record);
        ASSERT_FALSE(result.errors.empty());
        // The expected message may stand anywhere in the list, since a refused count can be
        // followed by further errors about the remaining lines.
        EXPECT_NE(std::find(result.errors.begin(), result.errors.end(), item.error), result.errors.end())
            << testing::PrintToString(result.errors);
    }
    // The records still hold their initial values: a refused count must not leave a table partly
    // filled.
    for (int32_t level = 0; level < 15; ++level)
        EXPECT_EQ(experience.experienceLevelTheshold[level], 0.0f);
    EXPECT_EQ(damageResponses.responses.Count(), 0);
    EXPECT_EQ(defenseResponses.responses.Count(), 0);
    EXPECT_EQ(heroKits.attribute[0].type, UnitAttributeType::Invalid);
    EXPECT_EQ(fewUnits.unitLastHitData[0].pointValue, 0);
    EXPECT_EQ(fewBonuses.unitLastHitData[3].pointValue, 7) << "the units before the refused bonuses are read";
    EXPECT_EQ(fewBonuses.bonusData[0].bonusType, LastHitChallengeBonusPointType::Invalid);
}

TEST_F(WorldConstTest, SetupLoadsTheFilesThatExistAndAReloadSignalsAgain)
{
    // Only one of the 30 section files exists in the temporary folder. The path is kept because
    // the write time of the same file is changed later.
    const std::string path = folder.Write("WorldConst/attack.worldConst",
                                          std::string(kWorldConstHeader) + "baseAttackCriticalDamagePercent 150.0\r\n");
    OutputCapture capture;
    constants.Setup();
    EXPECT_TRUE(constants.IsSetup());
    EXPECT_EQ(constants.attack.baseAttackCriticalDamagePercent, 150.0f);
    EXPECT_EQ(constants.unit.detectionRangeRevealedByAbilityUse, -1.0f) << "a missing file keeps the defaults";
    // The search from position 0 counts only errors that begin with this text: 30 sections with a
    // record, less the one file written, leaves 29.
    EXPECT_EQ(std::count_if(capture.Errors().begin(), capture.Errors().end(),
                            [](const std::string& error) { return error.rfind("File not found", 0) == 0; }),
              29)
        << "one missing file each";
    EXPECT_EQ(slots.Types(), std::vector<GameSignalType>{GameSignalType::WorldConstLoaded});
    EXPECT_EQ(constants.FindSection("attack"), &constants.attack);
    // Labels are matched with their exact case. The name "unit" finds no record either, although
    // the constants do have a unit member.
    EXPECT_EQ(constants.FindSection("Attack"), nullptr);
    EXPECT_EQ(constants.FindSection("unit"), nullptr);
    // Only the file that exists is watched; the 29 absent ones add no entry.
    EXPECT_EQ(watcher.Count(), 1);

    folder.Write("WorldConst/attack.worldConst",
                 std::string(kWorldConstHeader) + "baseAttackCriticalDamagePercent 175.0\r\n");
    // The write time is pushed five seconds ahead because a rewrite this soon could carry a time
    // too close to the first to be told apart.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    EXPECT_EQ(watcher.CheckForChanges(), 1);
    EXPECT_EQ(constants.attack.baseAttackCriticalDamagePercent, 175.0f);
    EXPECT_EQ(slots.Types(),
              (std::vector<GameSignalType>{GameSignalType::WorldConstLoaded, GameSignalType::WorldConstLoaded}));
    EXPECT_EQ(watcher.CheckForChanges(), 0) << "nothing changed since";

    constants.Teardown();
    EXPECT_FALSE(constants.IsSetup());
    EXPECT_EQ(watcher.Count(), 0);
}

TEST_F(WorldConstTest, TheRangeRevealedByAbilityUseIsChecked)
{
    const std::string aboveZero = "detectionRangeRevealedByAbilityUse > 0.f";
    const std::string withinVision = "detectionRangeRevealedByAbilityUse <= MaxDetectVisionRadius";
    struct Case
    {
        float value;
        std::vector<std::string> asserts;
        // The cached range: its radius and its number of rows (none for no range).
        int32_t radius;
        int32_t rowCount;
    };
    // The radius drops the fraction and the rows number twice the radius plus one: 6.7 gives 6 and
    // 13. A report does not always discard the range: 15.5 is reported yet kept as 15, and 0.0 as
    // a single row, while -1.0 and 16.0 leave no rows. NaN fails both comparisons, so it brings
    // both reports.
    const Case cases[] = {
        {15.0f, {}, 15, 31},
        {6.7f, {}, 6, 13},
        {0.5f, {}, 0, 1},
        {15.5f, {withinVision}, 15, 31},
        {0.0f, {aboveZero}, 0, 1},
        {-1.0f, {aboveZero}, 0, 0},
        {16.0f, {withinVision}, 0, 0},
        {3.0e38f, {withinVision}, 0, 0},
        {std::numeric_limits<float>::quiet_NaN(), {aboveZero, withinVision}, 0, 0},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.value);
        // Each read starts from a range of the previous one.
        constants.unit.detectRangeRevealedByAbilityUse.SetRadius(9);
        constants.unit.detectionRangeRevealedByAbilityUse = item.value;
        OutputCapture capture;
        // OnRead both checks the plain value and derives the cached range from it, so changing the
        // value alone leaves the range as it was.
        constants.unit.OnRead();
        EXPECT_EQ(capture.Asserts(), item.asserts);
        EXPECT_EQ(constants.unit.detectRangeRevealedByAbilityUse.Radius(), item.radius);
        EXPECT_EQ(constants.unit.detectRangeRevealedByAbilityUse.Rows().Count(), item.rowCount);
    }
    constants.unit.Reset();
    EXPECT_FALSE(constants.unit.detectRangeRevealedByAbilityUse.HasRows());
}

TEST_F(WorldConstTest, ArmourScalesDamageAwayAndNegativeArmourAddsIt)
{
    constants.damage.hitPointPercentageIncreasePerArmorPoint = 0.06f;
    struct Case
    {
        float armor;
        float scalar;
    };
    // With p = armor * 0.06, positive armour gives p / (1 + p): 10 gives 0.6 / 1.6 = 0.375, and
    // the result nears 1 without reaching it. Negative armour compounds per point instead: -3
    // gives -(1 - 0.94^3), about -0.169, which adds damage.
    const Case cases[] = {
        {0.0f, 0.0f},
        {10.0f, 0.6f / 1.6f},
        {1000.0f, 60.0f / 61.0f},
        {-1.0f, -0.06f},
        {-3.0f, -(1.0f - 0.94f * 0.94f * 0.94f)},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.armor);
        EXPECT_NEAR(constants.GetArmorDamageScalar(item.armor), item.scalar, 1e-5f);
    }
}

TEST_F(WorldConstTest, ADefenceResponseIsChosenByTheShareOfDamage)
{
    FixedVector<DefenseResponse, 4>& responses =
        constants.damage.defenseResponsesPerResponder[static_cast<int32_t>(DefenseResponderType::Stone)].responses;
    // Minimums rise from entry to entry, which the search depends on. The maximums deliberately do
    // not fit: the second range ends at 0.3, below its own minimum of 0.5, yet a share of 0.55
    // still selects it, so only the minimum decides.
    const float ranges[][2] = {{0.0f, 0.2f}, {0.5f, 0.3f}, {0.6f, 0.7f}, {0.9f, 1.0f}};
    for (const auto& range : ranges)
    {
        DefenseResponse& response = responses.PushBack();
        response.minDamagePercentage = range[0];
        response.maxDamagePercentage = range[1];
    }
    struct Case
    {
        DefenseResponderType responder;
        float baseAmount;
        float damageAmount;
        int32_t index;
    };
    // The share is damage / (base + damage): 40 / (60 + 40) = 0.4. That lies past the first
    // maximum of 0.2 but below the second minimum of 0.5, so index 0 stays. For -50 and 100 the
    // quotient is 2, clamped to 1, which reaches the last entry.
    const Case cases[] = {
        {DefenseResponderType::Stone, 100.0f, 0.0f, 0},    // no damage: share 0
        {DefenseResponderType::Stone, 90.0f, 10.0f, 0},    // 0.1 inside the first range
        {DefenseResponderType::Stone, 60.0f, 40.0f, 0},    // 0.4: the next minimum is above it
        {DefenseResponderType::Stone, 45.0f, 55.0f, 1},    // 0.55: the last minimum not above it
        {DefenseResponderType::Stone, 20.0f, 80.0f, 2},    // 0.8: stops at the minimum 0.9
        {DefenseResponderType::Stone, -50.0f, 100.0f, 3},  // a share above 1 is clamped to 1
        {DefenseResponderType::Flesh, 50.0f, 50.0f, -1},   // a responder without responses
        {DefenseResponderType::Invalid, 50.0f, 50.0f, -1}, // outside the enumeration
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.damageAmount);
        EXPECT_EQ(constants.FindDefenseResponseIndex(item.responder, item.baseAmount, item.damageAmount), item.index);
    }
}

TEST_F(WorldConstTest, GlyphPointsAreTheDifferenceBetweenTwoLevels)
{
    // Integer halves give a running total of 0, 0, 1, 1, 2, 2 and so on up to 7 at level 14.
    for (int32_t level = 0; level < 15; ++level)
        constants.experience.glyphPointsPerExperienceLevel[level] = level / 2;
    struct Case
    {
        int32_t oldLevel;
        int32_t newLevel;
        int32_t points;
        // Null means that no assert is expected.
        const char* assert;
    };
    // The result is the total at the new level less the total at the old one: 3 to 4 gives 2 - 1 =
    // 1, and 4 to 5 gives 2 - 2 = 0. Equal levels and indices outside 0 to 14 answer 0 with one
    // report each.
    const Case cases[] = {
        {0, 14, 7, nullptr},
        {3, 4, 1, nullptr},
        {4, 5, 0, nullptr},
        {5, 5, 0, "newLevel > oldLevel"},
        {14, 15, 0, "glyphPointsPerExperienceLevel.IsIndexValid(newLevel)"},
        {-1, 2, 0, "glyphPointsPerExperienceLevel.IsIndexValid(oldLevel)"},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.newLevel);
        OutputCapture capture;
        EXPECT_EQ(constants.GetGlyphPointsBetweenLevels(item.oldLevel, item.newLevel), item.points);
        EXPECT_EQ(capture.Asserts(),
                  item.assert == nullptr ? std::vector<std::string>{} : std::vector<std::string>{item.assert});
    }
}

namespace
{
// The ids of every StringId a section names, gathered from its meta text form.
std::vector<std::string> NamedStringIds(Archivable& section)
{
    MemoryStream stream;
    TextStreamArchive archive(&stream, false);
    // In the meta form the value of a StringId is written after its type name, which the marker
    // below looks for.
    archive.SetMeta(true);
    section.Write(archive);
    // Built from pointer and length, so no terminating zero is needed in the stream.
    const std::string text(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
    std::vector<std::string> ids;
    const std::string marker = "StringId,";
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1))
    {
        // The id runs to the end of its line. If no line end follows, the computed length is huge
        // and substr stops at the end of the text.
        const size_t end = text.find_first_of("\r\n", at);
        ids.push_back(text.substr(at + marker.size(), end - at - marker.size()));
    }
    return ids;
}

// The labels one indentation level below the line "label" of a text archive body.
std::vector<std::string> LabelsUnder(const std::string& text, const std::string& label)
{
    // The added newline lets a label on the very first line match the same pattern as any other.
    // An unknown label gives an empty list.
    const std::string body = "\n" + text;
    std::vector<std::string> labels;
    const size_t start = body.find("\n" + label + "\r\n");
    if (start == std::string::npos)
        return labels;
    // Skips the newline before the label and the CR LF after it, which is three characters, to
    // reach the first line below.
    size_t at = start + label.size() + 3;
    // The block ends at the first line that is not indented.
    while (at < body.size() && body[at] == '\t')
    {
        const size_t end = body.find("\r\n", at);
        const std::string line = body.substr(at, end - at);
        // A second tab marks a deeper level, which is passed over. The label ends at the first
        // space: in "\tDirt ffffffff" the space is at 5, so 4 characters are taken from index 1. A
        // line without a space is taken whole.
        if (line.size() > 1 && line[1] != '\t')
            labels.push_back(
                line.substr(1, line.find(' ') == std::string::npos ? std::string::npos : line.find(' ') - 1));
        at = end + 2;
    }
    return labels;
}
} // namespace

TEST(WorldConstDataTest, TheShippedSectionsLoadAndValidateWithoutAReportAndNameTextsOfEveryLanguage)
{
    // Declared first so that the pools outlive everything created below.
    PoolRegistryScope pools;
    ScopedDataFolder data;
    data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    ScopedStringSystem strings;
    // Opened before the entity systems exist, so reports from their creation and from both Setup
    // calls are caught as well.
    OutputCapture capture;
    // The constants name unit definitions: the shipped ones must be there to be found.
    ScopedEntitySystems entities;
    WorldConst& constants = entities.Constants();
    constants.Setup();
    entities.DefSystem().Setup();
    // Runs after both Setup calls, because it looks up the ids named by the constants among the
    // loaded definitions.
    constants.ValidateEntityDefIds();
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);

    WorldConst::SectionTable sections;
    constants.GetSections(sections);
    std::vector<std::string> ids;
    for (const WorldConst::Section& section : sections)
    {
        if (section.data == nullptr)
            continue;
        EXPECT_TRUE(section.data->address.IsValid()) << section.label;
        const std::vector<std::string> named = NamedStringIds(*section.data);
        ids.insert(ids.end(), named.begin(), named.end());
    }
    // A lower bound that keeps the language loop from passing on an empty list if the marker were
    // no longer found.
    EXPECT_GT(ids.size(), 100u);
    for (int32_t value = 0; value < kStringLanguageCount; ++value)
    {
        const StringLanguage language = static_cast<StringLanguage>(value);
        strings.System().LoadLanguage(language);
        for (const std::string& id : ids)
        {
            // Created anew after each language is loaded, so the text is that of the current
            // language.
            const StringId stringId(id.c_str());
            // Wrapping the literal in a std::string compares contents, not pointers. Both an empty
            // text and the word "null" count as a missing text.
            EXPECT_NE(std::string(""), stringId.GetText()) << ToString(language) << " " << id;
            EXPECT_NE(std::string("null"), stringId.GetText()) << ToString(language) << " " << id;
        }
    }
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);
}

TEST(WorldConstDataTest, EnumIndexedTablesStandInValueOrderUnderTheValueNames)
{
    TerrainConstData terrain;
    const std::string terrainText = RoundTrip::Write(RoundTrip::Form::Text, terrain);
    // Labels and their order are both compared, so adding, renaming or moving a value of the
    // enumeration has to be matched here.
    EXPECT_EQ(LabelsUnder(terrainText, "groundMaterialColors"),
              (std::vector<std::string>{"Dirt", "Forest", "Grass", "Moss", "Mud", "NightGrass", "Path", "ShallowWater",
                                        "ShortGrass", "Stone", "Water", "Wood"}));
    TutorialConstData tutorial;
    EXPECT_EQ(LabelsUnder(RoundTrip::Write(RoundTrip::Form::Text, tutorial), "worldGameModeIds"),
              (std::vector<std::string>{"PracticeDuel", "PracticeSiege"}));
    HeroConstData hero;
    const std::string heroText = RoundTrip::Write(RoundTrip::Form::Text, hero);
    EXPECT_EQ(LabelsUnder(heroText, "attackRangeTypeStrings"), (std::vector<std::string>{"Melee", "Ranged"}));
    EXPECT_EQ(LabelsUnder(heroText, "attributeRatingIcons"),
              (std::vector<std::string>{"AttackPower", "SpecialPower", "Defense", "Difficulty"}));
    ItemConstData item;
    EXPECT_EQ(LabelsUnder(RoundTrip::Write(RoundTrip::Form::Text, item), "frontEndItems"),
              (std::vector<std::string>{"None", "Skirmish", "Duel", "TryHero", "LastHitChallenge"}));

    // Every colour white until read; a material named in lower case is no label of the table.
    for (int32_t i = 0; i < kWorldGroundMaterialTypeCount; ++i)
        EXPECT_EQ(Color::ToArgb32(terrain.groundMaterialColors[i]), 0xFFFFFFFFu);
    std::string lowerCase = terrainText;
    // The leading tab ties the match to the start of an entry. Without it, the search for "Grass "
    // below could stop at "NightGrass ".
    lowerCase.replace(lowerCase.find("\tDirt "), 6, "\tdirt ");
    // Seven characters, the tab, the name and the space, lead to the eight hexadecimal digits that
    // are replaced. They hold alpha first, so ff00ff00 is opaque green.
    const size_t grass = lowerCase.find("\tGrass ") + 7;
    lowerCase.replace(grass, 8, "ff00ff00");
    const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, lowerCase, terrain);
    // Exactly one error is expected: the misnamed entry is reported once and Dirt keeps the white
    // it had before the read.
    ASSERT_EQ(read.errors.size(), 1u) << testing::PrintToString(read.errors);
    EXPECT_NE(read.errors[0].find("dirt"), std::string::npos) << read.errors[0];
    EXPECT_EQ(Color::ToArgb32(terrain.groundMaterialColors[static_cast<int32_t>(WorldGroundMaterialType::Dirt)]),
              0xFFFFFFFFu);
    EXPECT_EQ(Color::ToArgb32(terrain.groundMaterialColors[static_cast<int32_t>(WorldGroundMaterialType::Grass)]),
              0xFF00FF00u)
        << "the walk goes on after the misnamed entry";
}

TEST(WorldConstDataTest, AKitValuesPointsFullUpToTheWeakThresholdThenAtThePenaltyValues)
{
    HeroKitsConstData heroKits;
    // Index 4 rather than 0, so the lookup has to search by type and cannot simply take the first
    // entry.
    heroKits.attribute[4].type = UnitAttributeType::SpecialPower;
    heroKits.attribute[4].normalPointValue = 3.0f;
    heroKits.attribute[4].weakPenaltyPointValue = 2.0f;
    heroKits.attribute[4].strongPenaltyPointValue = 1.0f;
    struct Case
    {
        int32_t weak;
        int32_t strong;
        int32_t points;
        float value;
    };
    // Points up to the weak threshold count 3 each, those up to the strong one 2, and the rest 1:
    // 25 points give 10*3 + 10*2 + 5*1 = 55. With a strong threshold of 5 below the weak one, full
    // value stops at 5: 12 points give 5*3 + 7*1 = 22.
    const Case cases[] = {
        {10, 20, 0, 0.0f},
        {10, 20, 9, 27.0f},
        {10, 20, 10, 30.0f},
        {10, 20, 11, 32.0f},
        {10, 20, 20, 50.0f},
        {10, 20, 21, 51.0f},
        {10, 20, 25, 55.0f},
        // The strong threshold below the weak one: every point above it is a strong one.
        {10, 5, 5, 15.0f},
        {10, 5, 6, 16.0f},
        {10, 5, 12, 22.0f},
        // Points from a seat's kit and thresholds from a constants file may be anything: the split
        // must not overflow at either end of the range.
        {10, 20, std::numeric_limits<int32_t>::min(), -6442450944.0f},
        {10, 20, std::numeric_limits<int32_t>::max(), 2147483648.0f},
        {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0, -2147483648.0f},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(testing::Message() << item.weak << " " << item.strong << " " << item.points);
        heroKits.weakPenaltyPointThreshold = item.weak;
        heroKits.strongPenaltyPointThreshold = item.strong;
        // Exact equality works because each expected value is representable as a float. At the
        // maximum the sum is 2147483677, which rounds to 2147483648. In the last case the weak
        // part spans 2^31 points, one more than int32_t holds: -2^31*3 + 2^31*2 = -2^31.
        EXPECT_EQ(heroKits.GetAttributeValue(UnitAttributeType::SpecialPower, item.points), item.value);
    }
    EXPECT_EQ(heroKits.FindAttributeIndex(UnitAttributeType::SpecialPower), 4);
    EXPECT_EQ(heroKits.FindAttributeIndex(UnitAttributeType::Tenacity), -1);
    EXPECT_EQ(heroKits.GetAttributeValue(UnitAttributeType::Tenacity, 12), 0.0f) << "an attribute not listed";
}

TEST(WorldConstDataTest, APipValueIsThatOfTheFirstStepHoldingThePoints)
{
    HeroKitsConstData heroKits;
    heroKits.totalMaxAttributePoints = 30;
    // Each step is a highest number of points and the pips it gives. They rise in order, since the
    // first step that holds the points wins.
    const int32_t steps[][2] = {{2, 1}, {5, 2}, {9, 3}};
    for (const auto& step : steps)
    {
        HeroKitAttributePipValue& pip = heroKits.attributePipValue.PushBack();
        pip.maxPoints = step[0];
        pip.pipValue = step[1];
    }
    struct Case
    {
        int32_t points;
        int32_t pips;
        bool reported;
    };
    // 3 points exceed the first step's 2 and fall to the second, giving 2 pips. 10 points pass
    // every step but stay within the total of 30, so the answer is 0 without a report. -1 is
    // reported and still fits the first step.
    const Case cases[] = {
        {0, 1, false}, {2, 1, false}, {3, 2, false}, {9, 3, false}, {10, 0, false}, // above every step
        {31, 0, true}, {-1, 1, true},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.points);
        OutputCapture capture;
        EXPECT_EQ(heroKits.GetAttributePipValue(item.points), item.pips);
        EXPECT_EQ(capture.Asserts(), item.reported
                                         ? std::vector<std::string>{"attributePoints >= 0 && attributePoints <= "
                                                                    "_totalMaxAttributePoints"}
                                         : std::vector<std::string>{});
    }
}

TEST(WorldConstDataTest, ASortValueIsLookedUpByRelation)
{
    MiniMapSortValues values;
    // Four different values, so that two relations mixed up would be noticed.
    values.ActivePlayer = 4;
    values.Friendly = 3;
    values.Enemy = 2;
    values.Neutral = 1;
    OutputCapture capture;
    // -1 is an accepted relation that has no value of its own, so it gives 0 without a report; 4
    // also gives 0 but is reported.
    EXPECT_EQ(values.GetValue(-1), 0);
    EXPECT_EQ(values.GetValue(0), 4);
    EXPECT_EQ(values.GetValue(1), 3);
    EXPECT_EQ(values.GetValue(2), 2);
    EXPECT_EQ(values.GetValue(3), 1);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(values.GetValue(4), 0);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"relation >= -1 && relation <= 3"});
}

TEST(WorldConstDataTest, ATraitIsNamedByItsFirstSearchWord)
{
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    strings.LoadTable({{"Trait_Tank", "Tank"}, {"Trait_Wall", "Wall"}});
    HeroConstData hero;
    StringIdList& tank = hero.searchTraitStrings[static_cast<int32_t>(UnitSearchTrait::Tank)];
    // Two words are added so that the answer shows the first one is used, not the last or a joined
    // text.
    tank.stringIds.PushBack().SetId("Trait_Tank");
    tank.stringIds.PushBack().SetId("Trait_Wall");
    OutputCapture capture;
    EXPECT_STREQ(hero.GetSearchTraitText(UnitSearchTrait::Tank), "Tank");
    EXPECT_TRUE(capture.IsClean());
    // A trait without any words answers an empty string and reports it, so callers get a usable
    // pointer.
    EXPECT_STREQ(hero.GetSearchTraitText(UnitSearchTrait::Mage), "");
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"searchTraitStrings.At(searchTrait).stringIds.Count() > 0"});
}

TEST(WorldConstDataTest, APreReleaseHeroIsNotEnabledAndAnIndexOutsideTheListAnswersNoHero)
{
    HeroConstData hero;
    const char* const names[] = {"Warden", "Ember"};
    for (const char* name : names)
        hero.hero.PushBack().id.SetName(name);
    hero.hero[1].isPreRelease = true;
    OutputCapture capture;
    EXPECT_TRUE(hero.IsHeroEnabled(0));
    EXPECT_FALSE(hero.IsHeroEnabled(1));
    EXPECT_STREQ(hero.GetHeroDefId(1).GetName(), "Ember");
    EXPECT_TRUE(capture.IsClean());
    // The list has two entries, so 2 is just past its end. Each lookup answers with its neutral
    // value, false or an empty id, and reports under its own text.
    EXPECT_FALSE(hero.IsHeroEnabled(2));
    EXPECT_TRUE(hero.GetHeroDefId(-1).IsEmpty());
    EXPECT_EQ(capture.Asserts(),
              (std::vector<std::string>{"hero.IsIndexValid(avatarIndex)", "hero.IsIndexValid(index)"}));
}

TEST(WorldConstDataTest, TheDefaultLanNameIsGivenOnlyToAnEmptyNameOnceTheSettingIsThere)
{
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    strings.LoadTable({{"Lan_DefaultName", "Wanderer"}});
    ScopedSettingSystem settingSystem;
    RecordingSettingArchiver archiver;
    settingSystem->SetArchiver(&archiver);
    Setting<SettingString> name("LocalPlayerName", "Lan", SettingString(""));
    ScopedSettingMembership membership(name);
    SettingsConstData settings;
    // Holds an id rather than a text; the name assigned later is the one found for it in the table
    // loaded above.
    settings.defaultLanPlayerName.SetId("Lan_DefaultName");
    {
        OutputCapture capture;
        settings.OnRead();
        EXPECT_TRUE(capture.Prints().empty()) << "without the game settings' name there is nothing to assign";
        EXPECT_STREQ(name.GetValue(), "");
        EXPECT_TRUE(archiver.savedGroups.empty());
    }
    // The record reaches the setting only through this pointer. In the block before, the setting
    // was already registered under its name, and OnRead still left it alone.
    settings.SetLocalPlayerNameSetting(&name);
    {
        OutputCapture capture;
        settings.OnRead();
        EXPECT_STREQ(name.GetValue(), "Wanderer");
        // The first line comes from OnRead, the second from the setting as its value changes.
        EXPECT_EQ(capture.Prints(), (std::vector<std::string>{"Assigning default local player name.\n",
                                                              "Setting Changed: LocalPlayerName\n"}));
        EXPECT_EQ(archiver.savedGroups, std::vector<std::string>{"Lan"});
    }
    // Set before the next capture opens, so a print caused by this change is not counted against
    // OnRead.
    name.SetValue(SettingString("Mira"));
    {
        OutputCapture capture;
        settings.OnRead();
        EXPECT_STREQ(name.GetValue(), "Mira");
        EXPECT_TRUE(capture.Prints().empty());
        // The second entry comes from an OnRead that kept the name: saving does not depend on
        // whether a name was assigned.
        EXPECT_EQ(archiver.savedGroups, (std::vector<std::string>{"Lan", "Lan"})) << "saved in both cases";
    }
}

namespace
{
// Three definitions, "Warden", "GlyphOfHaste" and "GlyphOfSight", and the world constants over a
// data folder of the test's own.
class WorldConstValidationTest : public testing::Test
{
protected:
    // The manifest lists one set, and that set holds the definitions. All share one type, as the
    // tests here refer to them only by name.
    WorldConstValidationTest()
    {
        folder.Write("Entity/_EntityManifest.entityManifest",
                     std::string(kWorldConstHeader) + "manifestItemCount 1\r\nmanifestItem \"Set\"\r\n");
        folder.Write("Entity/Set.entity", std::string(kWorldConstHeader) +
                                              "entityCount 3\r\n"
                                              "entityName \"Warden\"\r\nentityType \"Team\"\r\n"
                                              "entityName \"GlyphOfHaste\"\r\nentityType \"Team\"\r\n"
                                              "entityName \"GlyphOfSight\"\r\nentityType \"Team\"\r\n");
    }

    // Returns the path of the written file, which the error reports are expected to quote.
    std::string WriteSection(const std::string& label, Archivable& section)
    {
        return folder.Write("WorldConst/" + label + ".worldConst",
                            std::string(kWorldConstHeader) + RoundTrip::Write(RoundTrip::Form::Text, section));
    }

    // Call it after the section files are written, since Setup reads them. The capture absorbs the
    // errors for the sections that have no file, so they do not reach a test's own capture.
    void Load()
    {
        OutputCapture capture;
        systems.Constants().Setup();
        systems.DefSystem().Setup();
    }

    ScopedDataFolder folder;
    // Declared after the folder, so it is created over an existing folder and destroyed before the
    // folder goes.
    ScopedEntitySystems systems;
};
} // namespace

TEST_F(WorldConstValidationTest, TheDefinitionIdsOfHeroesItemsQuestsAndTheChallengeAreResolvedWithTheirSectionPaths)
{
    HeroConstData hero;
    // Only Warden has a definition. Unreleased is marked as pre-release and is expected to go
    // unreported; Vanished has no such mark and must be reported.
    const std::pair<const char*, bool> heroes[] = {{"Warden", false}, {"Unreleased", true}, {"Vanished", false}};
    for (const auto& [name, isPreRelease] : heroes)
    {
        HeroEntry& entry = hero.hero.PushBack();
        entry.id.SetName(name);
        entry.isPreRelease = isPreRelease;
    }
    ItemConstData item;
    item.scriptItems[static_cast<int32_t>(WorldScriptType::Duel)].normalEntities.ids.PushBack().SetName("DuelBanner");
    // No definition has this name, yet no report is expected for it: entries added for development
    // builds are not among the validated ids.
    item.scriptItems[static_cast<int32_t>(WorldScriptType::Duel)].devBuildAddedEntities.ids.PushBack().SetName(
        "DevOnly");
    item.scriptEnabledBaseGlyphs[0].normalEntities.ids.PushBack().SetName("GlyphOfHaste");
    item.frontEndItems[static_cast<int32_t>(WorldScriptType::TryHero)].normalEntities.ids.PushBack().SetName(
        "ShopBanner");
    item.orderedBaseGlyphs.ids.PushBack().SetName("GlyphOfDusk");
    QuestConstData quest;
    quest.enabledQuests.normalEntities.ids.PushBack().SetName("RuneHunt");
    ChallengeConstData challenge;
    challenge.lastHitChallenge.unitLastHitData[2].unitDef.SetName("Catapult");
    const std::string heroPath = WriteSection("hero", hero);
    const std::string itemPath = WriteSection("item", item);
    const std::string questPath = WriteSection("quest", quest);
    const std::string challengePath = WriteSection("challenge", challenge);
    Load();

    OutputCapture capture;
    systems.Constants().ValidateEntityDefIds();
    // Builds the two-line report, with the missing name first and the file that asked for it
    // second.
    const auto notFound = [](const std::string& name, const std::string& path) {
        return "EntityDefId not found: " + name + "\nRequested by: " + path;
    };
    // The whole list is compared, so the order counts: heroes, items, quests, then the challenge,
    // and within the items the script items before the front-end items and the ordered glyphs.
    // GlyphOfHaste is absent from it because it resolves.
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{
                                    notFound("Vanished", heroPath),
                                    notFound("DuelBanner", itemPath),
                                    notFound("ShopBanner", itemPath),
                                    notFound("GlyphOfDusk", itemPath),
                                    notFound("RuneHunt", questPath),
                                    notFound("Catapult", challengePath),
                                }));
    // Validation also stores the index of the definition it found; -1 would mean that the id is
    // unresolved.
    EXPECT_NE(systems.Constants().hero.hero[0].id.CachedIndex(), -1);
}

TEST_F(WorldConstValidationTest, AGlyphIsEnabledByAGameModeThatListsItsDefinition)
{
    // Definitions must be loaded before the lookups below. The item record is a local one filled
    // by hand, so no item file is involved.
    Load();
    ItemConstData item;
    DynamicVector<EntityDefId>& duelGlyphs =
        item.scriptEnabledBaseGlyphs[static_cast<int32_t>(WorldScriptType::Duel)].normalEntities.ids;
    // Written in lower case to show that the match goes by the definition found, not by the
    // spelling of the name.
    duelGlyphs.PushBack().SetName("glyphofhaste");
    duelGlyphs.PushBack().SetName("Unknown");
    struct Case
    {
        const char* glyph;
        WorldScriptType scriptType;
        bool enabled;
    };
    // Invalid and the count value lie outside the table, one on each side, and must answer false
    // without indexing it. Skirmish is a valid mode whose list is empty.
    const Case cases[] = {
        {"GlyphOfHaste", WorldScriptType::Duel, true},
        {"GlyphOfSight", WorldScriptType::Duel, false},
        {"GlyphOfHaste", WorldScriptType::Skirmish, false},
        {"GlyphOfHaste", WorldScriptType::Invalid, false},
        {"GlyphOfHaste", static_cast<WorldScriptType>(kWorldScriptTypeCount), false},
        {"Unknown", WorldScriptType::Duel, false}, // no definition, though named alike
    };
    OutputCapture capture;
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.glyph);
        EntityDefId glyph;
        glyph.SetName(entry.glyph);
        EXPECT_EQ(item.IsScriptEnabledBaseGlyph(glyph, entry.scriptType), entry.enabled);
    }
    // None of the cases may report anything, not even the unknown glyph or the modes outside the
    // table.
    EXPECT_TRUE(capture.IsClean());
}

#include "Game/World/WorldConst.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/Data/FileWatcher.h"
#include "Core/File/MemoryStream.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
constexpr const char* kHeader = "TXT\r\nversionNumber 0\r\n";

// The body of a shipped section file: what follows its byte-order mark and header.
std::string ShippedBody(const std::string& label)
{
    std::ifstream stream(std::string(KESTU_DATA_DIR) + "/WorldConst/" + label + ".worldConst", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const std::string header = std::string("\xEF\xBB\xBF") + kHeader;
    return text.rfind(header, 0) == 0 ? text.substr(header.size()) : std::string();
}

class WorldConstTest : public testing::Test
{
protected:
    WorldConstTest()
        : previousWatcher(g_fileWatcher)
    {
        g_fileWatcher = &watcher;
    }
    ~WorldConstTest() override
    {
        constants.Teardown();
        g_fileWatcher = previousWatcher;
    }

    ScopedDataFolder folder;
    FileWatcher watcher;
    FileWatcher* previousWatcher;
    RecordingGameSlots slots;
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
        if (section.data == nullptr)
            continue;
        ++builtCount;
        SCOPED_TRACE(section.label);
        const std::string body = ShippedBody(section.label);
        ASSERT_FALSE(body.empty());
        const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, body, *section.data);
        EXPECT_TRUE(read.IsClean()) << (read.errors.empty() ? "" : read.errors[0]);
        EXPECT_TRUE(read.consumedAll);
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, *section.data), body);
        // The binary form carries the same values.
        const std::string binary = RoundTrip::Write(RoundTrip::Form::Binary, *section.data);
        EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Binary, binary, *section.data).IsClean());
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, *section.data), body);
    }
    EXPECT_EQ(builtCount, 6);
    EXPECT_STREQ(sections[30].label, "rudizozovu");
    EXPECT_STREQ(sections[3].label, "experience");
}

TEST_F(WorldConstTest, AWrongCountOrALongListKeepsTheDefaults)
{
    struct Case
    {
        Archivable* record;
        std::vector<std::string> lines;
        std::string error;
    };
    std::vector<std::string> fourteen = {"localExperienceRewardRange 1.0", "maxLastHeroAffectTime 1.0",
                                         "experienceLevelThesholdCount 14"};
    ExperienceConstData experience;
    DamageResponseList damageResponses;
    DefenseResponseList defenseResponses;
    const std::vector<Case> cases = {
        {&experience, fourteen,
         "experienceLevelThesholdCount does not have correct count. 14 specified but 15 required."},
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
        EXPECT_NE(std::find(result.errors.begin(), result.errors.end(), item.error), result.errors.end())
            << testing::PrintToString(result.errors);
    }
    for (int32_t level = 0; level < 15; ++level)
        EXPECT_EQ(experience.experienceLevelTheshold[level], 0.0f);
    EXPECT_EQ(damageResponses.responses.Count(), 0);
    EXPECT_EQ(defenseResponses.responses.Count(), 0);
}

TEST_F(WorldConstTest, SetupLoadsTheFilesThatExistAndAReloadSignalsAgain)
{
    const std::string path = folder.Write("WorldConst/attack.worldConst",
                                          std::string(kHeader) + "baseAttackCriticalDamagePercent 150.0\r\n");
    OutputCapture capture;
    constants.Setup();
    EXPECT_TRUE(constants.IsSetup());
    EXPECT_EQ(constants.attack.baseAttackCriticalDamagePercent, 150.0f);
    EXPECT_EQ(constants.unit.detectionRangeRevealedByAbilityUse, -1.0f) << "a missing file keeps the defaults";
    EXPECT_EQ(std::count_if(capture.Errors().begin(), capture.Errors().end(),
                            [](const std::string& error) { return error.rfind("File not found", 0) == 0; }),
              5)
        << "one missing file each";
    EXPECT_EQ(slots.Types(), std::vector<GameSignalType>{GameSignalType::WorldConstLoaded});
    EXPECT_EQ(constants.FindSection("attack"), &constants.attack);
    EXPECT_EQ(constants.FindSection("Attack"), nullptr);
    EXPECT_EQ(constants.FindSection("unit"), nullptr);
    EXPECT_EQ(watcher.Count(), 1);

    folder.Write("WorldConst/attack.worldConst", std::string(kHeader) + "baseAttackCriticalDamagePercent 175.0\r\n");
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
    struct Case
    {
        float value;
        std::vector<std::string> asserts;
    };
    const Case cases[] = {
        {15.0f, {}},
        {15.5f, {"detectionRangeRevealedByAbilityUse <= MaxDetectVisionRadius"}},
        {0.0f, {"detectionRangeRevealedByAbilityUse > 0.f"}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.value);
        constants.unit.detectionRangeRevealedByAbilityUse = item.value;
        OutputCapture capture;
        constants.unit.OnRead();
        EXPECT_EQ(capture.Asserts(), item.asserts);
    }
}

TEST_F(WorldConstTest, ArmourScalesDamageAwayAndNegativeArmourAddsIt)
{
    constants.damage.hitPointPercentageIncreasePerArmorPoint = 0.06f;
    struct Case
    {
        float armor;
        float scalar;
    };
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
    for (int32_t level = 0; level < 15; ++level)
        constants.experience.glyphPointsPerExperienceLevel[level] = level / 2;
    struct Case
    {
        int32_t oldLevel;
        int32_t newLevel;
        int32_t points;
        const char* assert;
    };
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

/*
 * Checks the 36 debug world settings against one table of keys, groups, defaults and shown names.
 * The table follows the construction order, and the tests use that order as an index into
 * GetSetting, the window list and the fields of a sent command. A change reaches the match through
 * NotifyChanged, which sends the whole state, provided that a client is set and its game has
 * started. Values are compared as text, written the way the recording archive writes them.
 */
#include "Game/Debug/DebugWorldSettings.h"

#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Game/Command/Type/ExecuteDebugActionCommand.h"
#include "Game/World/DebugWorldState.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/SettingValueText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

struct DebugWorldRow
{
    // Also the label of the value inside the command's debug state, so a changed key shows up in
    // two tests.
    const char* key;
    const char* group;
    // Decides how ExpectedText reads defaultValue: as a bool or as a number.
    bool isSwitch;
    // 1 for a switch that starts on.
    float defaultValue;
    const char* shownName;
};

// The 36 in construction order.
const DebugWorldRow kDebugWorldRows[] = {
    {"ignoreDamage", "Debug-World", true, 0.0f, "Ignore Damage"},
    {"ignoreDeath", "Debug-World", true, 0.0f, "Ignore Death"},
    {"ignoreStructureDeath", "Debug-World", true, 0.0f, "Ignore Structure Death"},
    {"ignorePurchaseRestrictions", "Debug-World", true, 0.0f, "Ignore Purchase Restrictions"},
    {"ignoreAbilityCooldowns", "Debug-World", true, 0.0f, "Ignore Ability Cooldowns"},
    {"ignoreAbilityCosts", "Debug-World", true, 0.0f, "Ignore Ability Costs"},
    {"includeDebugShopItems", "Debug-World", true, 0.0f, "Include Debug Items In Shop"},
    {"ignorePassiveRegeneration", "Debug-World", true, 0.0f, "Ignore Passive Regen"},
    {"ignoreScript", "Debug-World", true, 0.0f, "Ignore Script"},
    {"ignorePassiveIncome", "Debug-World", true, 0.0f, "Ignore Passive Income"},
    {"ignoreMovePhysics", "Debug-World", true, 0.0f, "Ignore Move Physics"},
    {"ignoreSimulationDetection", "Debug-World", true, 0.0f, "Ignore Simulation Detection"},
    {"ignoreVisualDetection", "Debug-World", true, 0.0f, "Ignore Visual Detection"},
    {"alwaysCriticalHit", "Debug-World", true, 0.0f, "Always Critical Hit"},
    {"alwaysIncreaseAttackCooldown", "Debug-World", true, 0.0f, "Always Reduce Attack Cooldowns"},
    {"instantRespawnTimes", "Debug-World", true, 0.0f, "Instant Respawn Times"},
    {"instantQuestStartTimes", "Debug-World", true, 0.0f, "Instant Quest Start Times"},
    {"disableAutomaticQuestStarts", "Debug-World", true, 0.0f, "Disable Automatic Quest Starts"},
    {"disableWaves", "Debug-World", true, 0.0f, "Disable Wave Spawning"},
    {"disableCreepSpawning", "Debug-World", true, 0.0f, "Disable Creep Spawning"},
    {"disableDayNightUpdate", "Debug-World", true, 0.0f, "Disable Day Night Update"},
    {"disableExperienceGain", "Debug-World", true, 0.0f, "Disable Experience Gain"},
    {"instantCaptures", "Debug-World", true, 0.0f, "Instant Captures"},
    {"treatAllDamageAsPure", "Debug-World", true, 0.0f, "All Damage Is Pure"},
    {"ignoreCannotBeDamagedTrait", "Debug-World", true, 0.0f, "Ignore Cannot-Be-Damaged"},
    {"fastStartWaves", "Debug-World", true, 0.0f, "Fast Start Waves"},
    {"fastSurrender", "Debug-World", true, 0.0f, "Fast Surrender Votes"},
    {"alwaysShowFirstSpawnerEnemyEffects", "Debug-World", true, 0.0f, "Always Show FirstSpawner Enemy Effects"},
    {"defaultIncomeRateBoost", "Debug", false, 0.0f, "Default Income Rate Boost"},
    {"heroDamageScalar", "Debug-Hero", false, 1.0f, "Hero Damage Scalar"},
    {"heroHealingScalar", "Debug-Hero", false, 1.0f, "Hero Healing Scalar"},
    {"heroTimeToMaxSpeedLinearScalar", "Debug-Hero", false, 0.5f, "Hero Time To Max Speed Linear Scalar"},
    {"heroMaxSpeedAngularScalar", "Debug-Hero", false, 3.5f, "Hero Max Speed Angular Scalar"},
    {"heroMaxSpeedAngularForMoveTurnsScalar", "Debug-Hero", false, 1.5f,
     "Hero Max Speed Angular For Move Turns Scalar"},
    {"heroTimeToMaxSpeedAngularScalar", "Debug-Hero", false, 0.8f, "Hero Time To Max Speed Angular Scalar"},
    {"overrideHeroAttackCommitTimesWithExecuteTimes", "Debug-Hero", true, 1.0f, "Hero Attack Commit == Execute"},
};
// A setting added or removed without its table row stops the build, instead of letting the loops
// run past the table or skip a row.
static_assert(std::size(kDebugWorldRows) == DebugWorldSettings::kSettingCount);

// An expected value as the recording archive writes it.
std::string ExpectedText(bool isSwitch, float value)
{
    // For a switch the number is just a flag: 0 gives "false", anything else "true".
    if (isSwitch)
        return value != 0.0f ? "true" : "false";
    char text[32];
    // Nine significant digits are enough to tell any two floats apart. 0.5f gives "0.5" and 2.25f
    // gives "2.25", while 0.8f, which has no exact binary form, gives "0.800000012". The longest
    // such text fits well into the 32 bytes.
    std::snprintf(text, sizeof(text), "%.9g", static_cast<double>(value));
    return text;
}

// The (label, value) entries of the command's debug state, in the order written.
std::vector<std::pair<std::string, std::string>> StateEntries(const FakeMatchClient::SentCommand& sent)
{
    std::vector<std::pair<std::string, std::string>> entries;
    bool isInState = false;
    for (const RecordingArchive::Entry& entry : sent.fields)
    {
        // The fields are a flat list. This label with "{" as its value opens the state and is not
        // collected itself; the same label with another value would end the collecting. Fields
        // before it, such as action, are passed over.
        if (entry.label == "debugWorldState")
            isInState = entry.value == "{";
        else if (isInState)
            entries.emplace_back(entry.label, entry.value);
    }
    return entries;
}
}

TEST(DebugWorldSettingsTest, KeysGroupsDefaultsAndNamesAreThoseOfTheTable)
{
    OutputCapture output;
    const DebugWorldSettings settings;
    for (int32_t i = 0; i < DebugWorldSettings::kSettingCount; ++i)
    {
        const SettingBase& setting = settings.GetSetting(i);
        SCOPED_TRACE(kDebugWorldRows[i].key);
        EXPECT_STREQ(setting.GetName(), kDebugWorldRows[i].key);
        EXPECT_STREQ(setting.GetGroupName(), kDebugWorldRows[i].group);
        EXPECT_EQ(SettingValueText(setting),
                  ExpectedText(kDebugWorldRows[i].isSwitch, kDebugWorldRows[i].defaultValue));
        // The name and group shown in the windows are separate from the key and the setting's
        // group: fastSurrender of Debug-World is shown as Fast Surrender Votes under World.
        EXPECT_STREQ(setting.GetReflectionName(), kDebugWorldRows[i].shownName);
        EXPECT_STREQ(setting.GetReflectionGroupName(), "World");
        // The settings have not been registered with a setting system, so they know their group by
        // name only.
        EXPECT_EQ(setting.GetGroup(), nullptr);
    }
    EXPECT_TRUE(output.IsClean());
}

TEST(DebugWorldSettingsTest, TheDebugWindowsListTheSpawnAndDetectionSwitchesAfterTheWaveStartOnes)
{
    OutputCapture output;
    DebugWorldSettings settings;
    ReflectionValueList list;
    settings.AddValues(list);
    // Table rows 1 to 18, 26 to 28, 19 to 25, 29 to 36.
    const int32_t rows[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                            26, 27, 28, 19, 20, 21, 22, 23, 24, 25, 29, 30, 31, 32, 33, 34, 35, 36};
    ASSERT_EQ(list.Count(), static_cast<int32_t>(std::size(rows)));
    for (int32_t i = 0; i < list.Count(); ++i)
    {
        // The numbers in rows count from 1, hence the - 1. Place 18 of the list holds 26, which
        // reads table entry 25, fastStartWaves.
        EXPECT_STREQ(list[i]->GetName(), kDebugWorldRows[rows[i] - 1].shownName) << i;
        EXPECT_STREQ(list[i]->GetGroupName(), "World") << i;
    }
    EXPECT_TRUE(output.IsClean());
}

TEST(DebugWorldSettingsTest, AHostsStateIsTheSettingsNotTheRecordsDefaults)
{
    const DebugWorldSettings settings;
    DebugWorldState state;
    settings.MakeState(state);
    // The record's own defaults differ from those of the settings, so a state that never went
    // through MakeState would carry other values into a game.
    EXPECT_FALSE(state == DebugWorldState());
    EXPECT_EQ(state.heroTimeToMaxSpeedLinearScalar, 0.5f);
    EXPECT_EQ(state.heroMaxSpeedAngularScalar, 3.5f);
    EXPECT_EQ(state.heroMaxSpeedAngularForMoveTurnsScalar, 1.5f);
    EXPECT_EQ(state.heroTimeToMaxSpeedAngularScalar, 0.8f);
    EXPECT_TRUE(state.overrideHeroAttackCommitTimesWithExecuteTimes);
    EXPECT_FALSE(state.ignoreDamage);
}

TEST(DebugWorldSettingsTest, AChangeDuringAStartedGameSendsAllThirtySixValuesInOrder)
{
    OutputCapture output;
    FakeMatchClient client;
    DebugWorldSettings settings;
    settings.SetWorldClient(&client);

    // Before the game starts nothing is sent.
    settings.ignoreDeath.SetValue(true);
    settings.ignoreDeath.NotifyChanged(false);
    EXPECT_TRUE(client.sentCommands.empty());

    client.isGameStarted = true;
    // Three values change but one NotifyChanged follows, so a single command must carry them all.
    settings.fastSurrender.SetValue(true);
    settings.heroDamageScalar.SetValue(2.25f);
    settings.overrideHeroAttackCommitTimesWithExecuteTimes.SetValue(false);
    settings.heroDamageScalar.NotifyChanged(false);
    ASSERT_EQ(client.sentCommands.size(), 1u);
    EXPECT_EQ(client.sentCommands[0].id, CommandId::ExecuteDebugAction);
    EXPECT_EQ(client.sentCommands[0].fields.front().label, "action");
    EXPECT_EQ(client.sentCommands[0].fields.front().value,
              std::to_string(static_cast<int32_t>(ExecuteDebugActionType::SyncDebugWorldState)));

    // Starts from the defaults and then patches by index: 1 is ignoreDeath, 26 fastSurrender, 29
    // heroDamageScalar and 35 overrideHeroAttackCommitTimesWithExecuteTimes. The change of
    // ignoreDeath was not sent when it was made, yet it appears here because the command carries
    // the current values and not just the latest change.
    std::vector<std::pair<std::string, std::string>> expected;
    for (const DebugWorldRow& row : kDebugWorldRows)
        expected.emplace_back(row.key, ExpectedText(row.isSwitch, row.defaultValue));
    expected[1].second = "true";
    expected[26].second = "true";
    expected[29].second = "2.25";
    expected[35].second = "false";
    EXPECT_EQ(StateEntries(client.sentCommands[0]), expected);

    // Out of the match again: nothing more.
    settings.SetWorldClient(nullptr);
    // The fake client still has its game started, so it is the removed client alone that keeps
    // this change from being sent.
    settings.ignoreDamage.NotifyChanged(false);
    EXPECT_EQ(client.sentCommands.size(), 1u);
    EXPECT_TRUE(output.IsClean());
}

TEST(DebugWorldSettingsTest, AForeignSettingIsReported)
{
    OutputCapture output;
    DebugWorldSettings settings;
    // It has the group name of the real switches but is no member of settings, and a matching
    // group is not enough. The handler is called directly, as nothing connects this setting to it.
    Setting<bool> other("other", "Debug-World", false);
    settings.OnSettingChanged(other);
    EXPECT_EQ(output.Asserts(), Strings{"false"});
}

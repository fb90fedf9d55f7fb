/*
 * Checks the game's settings as a whole: how they are grouped, which defaults other code counts
 * on, what a change sets off, and what lasts from one start to the next. Each test registers the
 * settings in a setting system of its own, changes one and announces the change, then looks at the
 * recorded signals, the region pickers, the captured output or the commands sent to the host. The
 * tests about restarts build two starts one after the other over the same folders, so the second
 * can learn of the first only through the files. Registration comes before any load, and the
 * archiver is detached before the settings are unregistered.
 */
#include "Game/Core/GameSettings.h"

#include "Core/Utility/SettingGroup.h"
#include "Game/Command/CommandId.h"
#include "Game/Core/GameSettingArchiver.h"
#include "Support/FakeMatchClient.h"
#include "Support/HeroPlayers.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// The game's settings registered in a setting system of their own.
class RegisteredTestGameSettings
{
public:
    // Registering in the constructor and unregistering in the destructor keeps the two paired even
    // when a test stops at a fatal check.
    RegisteredTestGameSettings() { settings.RegisterSettingGroups(); }
    ~RegisteredTestGameSettings() { settings.UnregisterSettingGroups(); }
    RegisteredTestGameSettings(const RegisteredTestGameSettings&) = delete;
    RegisteredTestGameSettings& operator=(const RegisteredTestGameSettings&) = delete;

    // Declared before the settings, so it exists when they register and is destroyed after them.
    ScopedSettingSystem system;
    GameSettings settings;
};

// One start of the program as far as the settings go: registered, then every group loaded through
// the game's archiver.
class GameSettingsStart : public RegisteredTestGameSettings
{
public:
    explicit GameSettingsStart(GameSettingArchiver& archiver)
    {
        // The base class has registered the groups by now. The archiver has to be set before the
        // load, which goes through it.
        system->SetArchiver(&archiver);
        system->LoadSettings();
    }
    // Runs before the base destructor, so the archiver is detached while the groups are still
    // registered. The archiver belongs to the test and outlives this object.
    ~GameSettingsStart() { system->SetArchiver(nullptr); }
    GameSettingsStart(const GameSettingsStart&) = delete;
    GameSettingsStart& operator=(const GameSettingsStart&) = delete;
};

// Copies the selection into a vector, keeping its order, so that it can be compared with a plain
// list and printed when a test fails.
std::vector<Qor::Region> RegionSelectionOf(const RegionPickerModel& model)
{
    return std::vector<Qor::Region>(model.GetSelectedRegions().begin(), model.GetSelectedRegions().end());
}

class GameSettingsTest : public ::testing::Test
{
protected:
    // Made first and destroyed last, so it also covers what registering and unregistering print.
    OutputCapture output;
    // Stands before the settings so that it is there to record signals for as long as they exist.
    RecordingGameSlots slots;
    RegisteredTestGameSettings registered;
    // A shorter name for the object inside registered, and so declared after it.
    GameSettings& settings = registered.settings;
};
}

// The order of the groups is fixed here as well as their names, so a setting of a new group placed
// between others shifts the list and the index used below.
TEST_F(GameSettingsTest, GroupsComeInTheOrderOfTheirFirstSettingTheLanSettingsAmongThem)
{
    std::vector<std::string> groupNames;
    int32_t settingCount = 0;
    for (int32_t i = 0; i < registered.system->GroupCount(); ++i)
    {
        groupNames.emplace_back(registered.system->GetGroup(i)->GetName());
        settingCount += registered.system->GetGroup(i)->SettingCount();
    }
    EXPECT_EQ(groupNames, (std::vector<std::string>{"Qor", "Steam", "Lan", "WorldEffects", "ScreenShot", "MiniMap",
                                                    "Display", "Input", "Communication", "HudScale", "Interface",
                                                    "Network-Server", "Network-Client", "QorRegions", "Twitch",
                                                    "Language", "Hud", "StreamingService"}));
    // The constant has to be kept equal to the sum over all groups, so adding or removing a
    // registered setting means changing it too.
    EXPECT_EQ(settingCount, GameSettings::kRegisteredSettingCount);
    // The LAN panel's entries are kept with the others: the stress test's port among them.
    const SettingGroup* lan = registered.system->GetGroup(2);
    // Index 2 is "Lan" in the list above. The count is checked fatally because the loop below
    // reads exactly four entries.
    ASSERT_EQ(lan->SettingCount(), 4);
    // Compared by address, so the group must hold these very objects and not just settings of the
    // same name.
    const SettingBase* const lanSettings[] = {&settings.LocalPlayerName, &settings.LanPort, &settings.LanJoinAddress,
                                              &settings.LanWorldId};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(lan->GetSetting(i), lanSettings[i]) << lanSettings[i]->GetName();
    // The two bandwidth pairs share their names and are told apart by their group.
    EXPECT_STREQ(settings.serverIncomingBandwidth.GetName(), settings.clientIncomingBandwidth.GetName());
    EXPECT_STREQ(settings.serverIncomingBandwidth.GetGroup()->GetName(), "Network-Server");
    EXPECT_STREQ(settings.clientOutgoingBandwidth.GetGroup()->GetName(), "Network-Client");
    EXPECT_TRUE(output.IsClean());
}

TEST_F(GameSettingsTest, TheDefaultsTheirReadersRelyOn)
{
    EXPECT_EQ(settings.LanPort.GetValue(), 5999);
    EXPECT_STREQ(settings.LanWorldId.GetValue().GetBuffer(), "Classic");
    EXPECT_EQ(settings.MaxPointEffectCount.GetValue(), 2000);
    EXPECT_EQ(settings.waveStatusBarsDisplayBehaviour.GetValue(), 2);
    EXPECT_FLOAT_EQ(settings.pingWheelRevealDelayTime.GetValue(), 0.12f);
    EXPECT_FLOAT_EQ(settings.cameraStrafeSpeed.GetValue(), 0.1f);
    EXPECT_STREQ(settings.MatchSearchRegions.GetValue().GetBuffer(), "NaWest");
    EXPECT_STREQ(settings.CustomGameSearchRegions.GetValue().GetBuffer(), "");
    EXPECT_STREQ(settings.language.GetValue().GetBuffer(), "English");
    EXPECT_TRUE(settings.shouldAutoPickLanguage.GetValue());
    // The pickers already match the stored text after registration, with no change announced:
    // "NaWest" gives one region and the empty text gives none.
    EXPECT_EQ(RegionSelectionOf(settings.GetMatchSearchRegionPickerModel()),
              std::vector<Qor::Region>{Qor::Region::NaWest});
    EXPECT_EQ(RegionSelectionOf(settings.GetCustomGameSearchRegionPickerModel()), std::vector<Qor::Region>{});
    EXPECT_TRUE(output.IsClean());
    // The development endpoints point at this machine only.
    for (const Setting<SettingString>* address :
         {&settings.QorEndPointOverride, &settings.QorApiBaseUrlOverride, &settings.QorCdnBaseUrlOverride})
        EXPECT_NE(std::string(address->GetValue().GetBuffer()).find("127.0.0.1:"), std::string::npos);
}

// Each row changes one setting and lists all that may follow. An empty list is a check too: that
// signal, region or error must not appear.
TEST_F(GameSettingsTest, EachWatchedSettingReactsToItsChange)
{
    using Qor::Region;
    struct Reaction
    {
        const char* name;
        // Only prepared here; the loop below runs it after the recorders have been cleared.
        std::function<void()> change;
        std::vector<GameSignalType> signals;
        std::vector<Region> matchSearchRegions;
        std::vector<Region> customGameSearchRegions;
        std::vector<std::string> errors;
    };
    // Returns the change as a function to be run later. The setting is held by reference and must
    // outlive it, as the fixture's settings do; the text is held as a pointer, which is fine for
    // the literals passed here.
    const auto setText = [](Setting<SettingString>& setting, const char* text) {
        return [&setting, text] {
            // The value is stored before the change is announced, so whoever reacts reads the new
            // one.
            setting.SetValue(SettingString(text));
            setting.NotifyChanged(false);
        };
    };
    const auto setFloat = [](Setting<float>& setting, float value) {
        return [&setting, value] {
            setting.SetValue(value);
            setting.NotifyChanged(false);
        };
    };
    const auto setBool = [](Setting<bool>& setting, bool value) {
        return [&setting, value] {
            setting.SetValue(value);
            setting.NotifyChanged(false);
        };
    };
    // The rows run in order on the same settings, and values are not put back between them. In the
    // custom game row "Brazil,Atlantis" keeps the region it knows and reports the other once. That
    // change raises no signal, whereas the match search rows raise one even when the list becomes
    // empty.
    const std::vector<Reaction> reactions = {
        {"cinematicModeEnabled",
         setBool(settings.cinematicModeEnabled, true),
         {GameSignalType::CinematicModeChanged},
         {},
         {},
         {}},
        {"MatchSearchRegions",
         setText(settings.MatchSearchRegions, "EuWest,NaEast"),
         {GameSignalType::MatchSearchRegionsChanged},
         {Region::EuWest, Region::NaEast},
         {},
         {}},
        {"MatchSearchRegions empty",
         setText(settings.MatchSearchRegions, ""),
         {GameSignalType::MatchSearchRegionsChanged},
         {},
         {},
         {}},
        {"CustomGameSearchRegions",
         setText(settings.CustomGameSearchRegions, "Brazil,Atlantis"),
         {},
         {},
         {Region::Brazil},
         {"Failed to parse region : 'Atlantis'"}},
        {"hudScale", setFloat(settings.hudScale, 1.25f), {}, {}, {}, {}},
        {"infoCardScale", setFloat(settings.infoCardScale, 0.75f), {}, {}, {}, {}},
        {"isMiniMapOnRight", setBool(settings.isMiniMapOnRight, false), {}, {}, {}, {}},
        // Outside a match only the stored value changes.
        {"enableAutoAttack", setBool(settings.enableAutoAttack, false), {}, {}, {}, {}},
    };
    for (const Reaction& reaction : reactions)
    {
        SCOPED_TRACE(reaction.name);
        // Both selections are emptied so that one left by an earlier row cannot pass for the
        // result of this one. The recorders are cleared afterwards, which also drops anything
        // these two calls cause.
        settings.GetMatchSearchRegionPickerModel().SetSelectedRegions({});
        settings.GetCustomGameSearchRegionPickerModel().SetSelectedRegions({});
        slots.signals.clear();
        output.Clear();
        reaction.change();
        EXPECT_EQ(slots.Types(), reaction.signals);
        EXPECT_EQ(RegionSelectionOf(settings.GetMatchSearchRegionPickerModel()), reaction.matchSearchRegions);
        EXPECT_EQ(RegionSelectionOf(settings.GetCustomGameSearchRegionPickerModel()), reaction.customGameSearchRegions);
        EXPECT_EQ(output.Errors(), reaction.errors);
        EXPECT_EQ(output.Asserts(), std::vector<std::string>{});
    }
}

TEST_F(GameSettingsTest, ASettingThatIsNotWatchedIsReported)
{
    // Calls the watcher directly with a setting it has no case for, which must end in its
    // assertion, recorded with the text "false".
    settings.OnSettingChanged(settings.showFPS);
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"false"});
    // Changing it in the ordinary way never reaches the watcher.
    output.Clear();
    settings.showFPS.SetValue(false);
    settings.showFPS.NotifyChanged(false);
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{});
}

TEST_F(GameSettingsTest, AMisspelledLanguageIsReadAsEnglishWithAWarningOncePerBadValue)
{
    // Builds the expected print around the bad value, so each comparison covers the whole line.
    const auto warning = [](const char* value) {
        return std::string("*** WARNING *** Failed to parse language setting (") + value +
               "). Falling back to English.\n";
    };
    settings.language.SetValue(SettingString("Frnech"));
    EXPECT_EQ(settings.GetLanguage(), StringLanguage::English);
    // The second read gives the same answer without a second print, as the list below holds one
    // warning for two reads.
    EXPECT_EQ(settings.GetLanguage(), StringLanguage::English);
    EXPECT_EQ(output.Prints(), std::vector<std::string>{warning("Frnech")});
    // Only the reading falls back to English; the stored text keeps the misspelling.
    EXPECT_STREQ(settings.language.GetValue().GetBuffer(), "Frnech");
    // Another bad value is told of once more; so is the first again after a good one.
    settings.language.SetValue(SettingString("Germn"));
    settings.GetLanguage();
    settings.language.SetValue(SettingString("German"));
    EXPECT_EQ(settings.GetLanguage(), StringLanguage::German);
    // The good value in between makes this count as new, so "Germn" is warned of twice in all. The
    // read right after the first one adds nothing, which leaves three prints.
    settings.language.SetValue(SettingString("Germn"));
    settings.GetLanguage();
    settings.GetLanguage();
    EXPECT_EQ(output.Prints(), (std::vector<std::string>{warning("Frnech"), warning("Germn"), warning("Germn")}));
}

// Follows the choice through a restart: it sets the language, turns the automatic choice off and
// writes both to the file, so the next start has nothing left to pick.
TEST(GameSettingsLanguageTest, TheAutomaticChoiceIsTakenOnceSavedAtOnceAndKeptByTheNextStart)
{
    ScopedPlatformSystems systems;
    ScopedDataFolder data;
    OutputCapture output;
    MemoryOnlinePlatform platform;
    ScopedSteam steam(platform);
    GameSettingArchiver archiver;
    const std::string languageFile = systems.UserFolder("Setting") + "/Language.setting";
    {
        // The inner block ends this start, with its setting system, before the second one is made.
        GameSettingsStart first(archiver);
        first.settings.SetAutoPickedLanguage(StringLanguage::French);
        EXPECT_NE(std::find(output.Prints().begin(), output.Prints().end(), "Auto Picked Language : French\n"),
                  output.Prints().end());
        // The language is stored by name, the same text that GetLanguage parses after the restart.
        EXPECT_STREQ(first.settings.language.GetValue().GetBuffer(), "French");
        EXPECT_FALSE(first.settings.shouldAutoPickLanguage.GetValue());
        // Saved before the run goes on: the file already holds the choice.
        std::ifstream file(languageFile, std::ios::binary);
        // The extra parentheses round the first argument keep this from being read as the
        // declaration of a function.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("French"), std::string::npos) << text;
    }
    GameSettingsStart second(archiver);
    // The default is true, so false here can only come from the file the first start wrote.
    EXPECT_FALSE(second.settings.shouldAutoPickLanguage.GetValue());
    EXPECT_EQ(second.settings.GetLanguage(), StringLanguage::French);
    EXPECT_TRUE(output.IsClean());
}

// The LAN panel's entries and the stress test's host port are stored with the other settings: a
// port chosen in one run (or written into the file by hand) is the port of the next.
TEST(GameSettingsLanTest, TheLanSettingsAreKeptFromOneStartToTheNext)
{
    ScopedPlatformSystems systems;
    ScopedDataFolder data;
    OutputCapture output;
    MemoryOnlinePlatform platform;
    ScopedSteam steam(platform);
    GameSettingArchiver archiver;
    {
        GameSettingsStart first(archiver);
        // The default shows that no earlier file was found, so the 6123 read at the end must come
        // from this run.
        EXPECT_EQ(first.settings.LanPort.GetValue(), 5999);
        first.settings.LanPort.SetValue(6123);
        first.settings.LanWorldId.SetValue(SettingString("Highmoor_Skirmish"));
        // Changing a value does not by itself count as storing it here. One call saves the whole
        // group, so LanWorldId is written along with the port it was asked for.
        first.system->SaveGroup(*first.settings.LanPort.GetGroup());
    }
    std::ifstream file(systems.UserFolder("Setting") + "/Lan.setting", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A setting is stored as its name, a space and its value. That fixed form is what allows the
    // port to be written by hand.
    EXPECT_NE(text.find("LanPort 6123"), std::string::npos) << text;
    GameSettingsStart second(archiver);
    EXPECT_EQ(second.settings.LanPort.GetValue(), 6123);
    EXPECT_STREQ(second.settings.LanWorldId.GetValue().GetBuffer(), "Highmoor_Skirmish");
    EXPECT_TRUE(output.IsClean());
}

namespace
{
// The shipped map's match, seen by a client whose active player is the human of seat 3.
class GameSettingsInMatchTest : public HighmoorHeroesMatch
{
protected:
    GameSettingsInMatchTest()
    {
        // The client gets its world before the settings get the client, so they never see one
        // without a world.
        client.world = &world;
        registered.settings.SetWorldClient(&client);
    }
    // Runs before any member is destroyed, so the settings let go of the client while it still
    // exists.
    ~GameSettingsInMatchTest() override { registered.settings.SetWorldClient(nullptr); }

    // Stores the value and announces it, as the change functions of the reaction table do; without
    // the second step nothing would prompt a command.
    void SwitchAutoAttack(bool isEnabled)
    {
        registered.settings.enableAutoAttack.SetValue(isEnabled);
        registered.settings.enableAutoAttack.NotifyChanged(false);
    }

    FakeMatchClient client;
    RecordingGameSlots slots;
    RegisteredTestGameSettings registered;
};
}

TEST_F(GameSettingsInMatchTest, TheAutoAttackSwitchGoesToTheHostOnlyWithAnActivePlayer)
{
    OutputCapture output;
    // The fixture sets no active player, so the change is stored but nothing goes to the host.
    SwitchAutoAttack(false);
    EXPECT_TRUE(client.sentCommands.empty());

    // Seat 3 is the human's, so the command below has to carry that player's id.
    client.activePlayerIndex = 3;
    // The setting is already false from the first call, yet this one sends a command: sending
    // follows the announcement, not a difference in value.
    SwitchAutoAttack(false);
    // Fatal because the entry is read next; exactly one also shows that the earlier switch was not
    // sent late.
    ASSERT_EQ(client.sentCommands.size(), 1u);
    EXPECT_EQ(client.sentCommands[0].id, CommandId::ChangeAutoAttackEnabled);
    // Label and value are copied into pairs so that the fields can be compared in one step, their
    // order included.
    std::vector<std::pair<std::string, std::string>> fields;
    for (const RecordingArchive::Entry& entry : client.sentCommands[0].fields)
        fields.emplace_back(entry.label, entry.value);
    // The id belongs to the player, not to the seat, so it is taken from the player object and not
    // written as 3. Both values are compared as recorded text.
    EXPECT_EQ(fields, (std::vector<std::pair<std::string, std::string>>{{"playerId", std::to_string(player->GetId())},
                                                                        {"autoAttackEnabled", "false"}}));
    EXPECT_TRUE(output.IsClean());
}

/*
 * Feeds WorldPackageSystem with generated text files and checks what its lookups answer.
 * Manifest() and MetaData() build the text, the fixture writes it into a scoped data folder, and
 * Setup() reads the manifest and then the meta data of the packages it lists. The tests then look
 * up packages by name and game modes by id, and compare both the answers and the reports, since
 * some lookups stay quiet on an absent id and others raise an error. A system has to be torn down
 * before it is destroyed, or its destructor asserts. The last test leaves the generated files
 * aside and loads the shipped data instead.
 */
#include "Game/World/WorldPackageSystem.h"

#include "Core/String/StringLanguage.h"
#include "Core/String/StringSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedStringSystem.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The count line is taken from the list itself, so it agrees with the item lines:
// Manifest({"Alpha"}) gives "manifestItemCount 1" and one manifestItem line. Names are put between
// the quotes unescaped.
std::string Manifest(std::initializer_list<std::string> names)
{
    std::string text = "TXT\r\nversionNumber 0\r\nmanifestItemCount " + std::to_string(names.size()) + "\r\n";
    for (const std::string& name : names)
        text += "manifestItem \"" + name + "\"\r\n";
    return text;
}

// The values are kept as plain text, not as enums, so a test can also write an empty one. The
// tests fill the struct by position, so the order of the fields matters.
struct GameModeLine
{
    std::string id;
    std::string configuration;
    std::string script;
    std::string difficulty;
};

// Writes "teams 0", so no team records follow, and gives each game mode the display name id +
// "_Name". The display name test relies on that suffix for its string table.
std::string MetaData(const std::string& mapName, std::initializer_list<GameModeLine> gameModes)
{
    std::string text = "TXT\r\nversionNumber 0\r\ndisplayName \"" + mapName +
                       "\"\r\ndescription \"\"\r\nsmallIcon \"\"\r\nlargeIcon \"\"\r\nteams 0\r\nskirtWidth 0\r\n"
                       "cameraSkirtBottomLeft 0, 0\r\ncameraSkirtTopRight 0, 0\r\nguideTextureName \"\"\r\n"
                       "defaultGroundMaterial \"Dirt\"\r\ngameModeCount " +
                       std::to_string(gameModes.size()) + "\r\n";
    for (const GameModeLine& gameMode : gameModes)
        text += "gameMode\r\n\tid \"" + gameMode.id + "\"\r\n\tdisplayName \"" + gameMode.id +
                "_Name\"\r\n\tplayerSlotConfiguration \"" + gameMode.configuration + "\"\r\n\tscriptType \"" +
                gameMode.script + "\"\r\n\taiDifficulty \"" + gameMode.difficulty + "\"\r\n";
    return text;
}

// Three packages: "Alpha" and "Beta" both offer "Shared", "Gamma" has no meta data.
class WorldPackageSystemTest : public testing::Test
{
protected:
    WorldPackageSystemTest()
    {
        data.Write("World/_WorldManifest.worldManifest", Manifest({"Alpha", "Beta", "Gamma"}));
        data.Write("World/Alpha/worldMetaData.worldMetaData",
                   MetaData("Alpha_Name", {{"Alpha_Duel", "TwoTeams_OnePlayer", "Duel", "Easy"},
                                           {"Shared", "TwoTeams_FivePlayers", "Skirmish", "Easy"},
                                           {"Alpha_Broken", "", "None", ""}}));
        data.Write("World/Beta/worldMetaData.worldMetaData",
                   MetaData("Beta_Name", {{"Shared", "TryHero_WithAlly", "TryHero", "Hard"},
                                          {"Beta_Ally", "TryHero_WithAlly", "TryHero", "Easy"}}));
        // Gives "Gamma" a folder with a file in it, but not the meta data file the system asks
        // for.
        data.Write("World/Gamma/worldMap.txt", "not meta data");
        // This capture ends with the constructor, so the expected error about "Gamma" does not
        // reach the capture of a test. The errors are copied out before it goes.
        OutputCapture setupCapture;
        system.Setup();
        setupErrors = setupCapture.Errors();
    }

    // Empties the list before the system's own destructor checks it. After the test that tears
    // down by itself this is a second call, on an empty list.
    ~WorldPackageSystemTest() override { system.Teardown(); }

    // The order matters: members are destroyed in reverse, so the system goes before the data
    // folder and the pools.
    PoolRegistryScope pools;
    ScopedDataFolder data;
    WorldPackageSystem system;
    Strings setupErrors;
};
}

// "Gamma" keeps its place at index 2 with empty meta data instead of being skipped, so the indices
// follow the manifest.
TEST_F(WorldPackageSystemTest, EveryListedPackageIsKeptInManifestOrderAndOneWithoutMetaDataOffersNoGameMode)
{
    ASSERT_EQ(3, system.GetWorldDatas().Count());
    EXPECT_STREQ("Alpha", system.GetWorldDatas()[0].name);
    EXPECT_STREQ("Beta", system.GetWorldDatas()[1].name);
    EXPECT_STREQ("Gamma", system.GetWorldDatas()[2].name);
    // The count includes "Alpha_Broken": an empty slot configuration neither drops the game mode
    // nor adds an error to setupErrors.
    EXPECT_EQ(3, system.GetWorldDatas()[0].metaData.gameModes.Count());
    EXPECT_EQ(0, system.GetWorldDatas()[2].metaData.gameModes.Count());
    // Only the missing meta data of "Gamma" is reported, by the data system.
    ASSERT_EQ(1u, setupErrors.size());
    EXPECT_EQ(0u, setupErrors[0].find("File not found: ")) << setupErrors[0];
    EXPECT_NE(std::string::npos, setupErrors[0].find("Gamma"));
}

TEST_F(WorldPackageSystemTest, PackageNamesMatchInAnyCaseAndGameModeIdsOnlyExactly)
{
    OutputCapture capture;
    EXPECT_EQ(1, system.FindWorldDataIndex("beta"));
    EXPECT_EQ(0, system.FindWorldDataIndex("ALPHA"));
    EXPECT_EQ(-1, system.FindWorldDataIndex("Delta"));
    ASSERT_NE(nullptr, system.GetWorldMetaData("gAmMa"));
    // Compares addresses: the lookup gives a pointer into the system's own list, not to a copy.
    EXPECT_EQ(&system.GetWorldDatas()[2].metaData, system.GetWorldMetaData("gAmMa"));
    EXPECT_EQ(nullptr, system.GetWorldMetaData("Delta"));

    const WorldPackageSystem::GameModeLocation found = system.FindGameMode("Beta_Ally");
    EXPECT_EQ(1, found.worldDataIndex);
    EXPECT_EQ(1, found.gameModeIndex);
    // Two ids differ in case, one has a trailing space and one is empty. These lookups also stay
    // quiet, as the capture confirms at the end.
    for (const char* id : {"beta_ally", "BETA_ALLY", "Beta_Ally ", ""})
    {
        SCOPED_TRACE(id);
        EXPECT_FALSE(system.FindGameMode(id).IsFound());
        EXPECT_EQ(-1, system.FindGameMode(id).gameModeIndex);
        EXPECT_EQ(nullptr, system.GetWorldMetaDataForGameMode(id));
    }
    EXPECT_TRUE(capture.IsClean());
}

// "Shared" is mode 1 of "Alpha" and mode 0 of "Beta". The two records differ in every value, so an
// answer taken from "Beta" would show: TryHero instead of Skirmish, Hard instead of Easy, two
// players instead of five.
TEST_F(WorldPackageSystemTest, TheFirstPackageThatDeclaresAGameModeOwnsIt)
{
    OutputCapture capture;
    const WorldPackageSystem::GameModeLocation found = system.FindGameMode("Shared");
    EXPECT_EQ(0, found.worldDataIndex);
    EXPECT_EQ(1, found.gameModeIndex);
    EXPECT_EQ(&system.GetWorldDatas()[0].metaData, system.GetWorldMetaDataForGameMode("Shared"));
    EXPECT_STREQ("Alpha", system.GetWorldDataForGameMode("Shared").name);
    EXPECT_EQ(PlayerSlotConfiguration::TwoTeams_FivePlayers, system.GetPlayerSlotConfiguration("Shared"));
    EXPECT_EQ(WorldScriptType::Skirmish, system.GetScriptType("Shared"));
    EXPECT_EQ(PlayerAiDifficulty::Easy, system.GetAiDifficulty("Shared"));
    // The number follows from the slot configuration: TwoTeams_FivePlayers gives 5,
    // TryHero_WithAlly gives 2 and TwoTeams_OnePlayer gives 1.
    EXPECT_EQ(5, system.GetPlayersPerTeam("Shared"));
    EXPECT_EQ(2, system.GetPlayersPerTeam("Beta_Ally"));
    EXPECT_EQ(1, system.GetPlayersPerTeam("Alpha_Duel"));
    EXPECT_TRUE(capture.IsClean());
}

// Asks for "shared" in lower case, which is absent because ids match exactly. The fallbacks are
// not uniform: the difficulty falls back to Hard, the slot configuration and the script type to
// -1, and the player count to 0.
TEST_F(WorldPackageSystemTest, AnAbsentGameModeIsReportedAndAnswersEachFallback)
{
    struct Case
    {
        const char* lookup;
        // Enums and counts are cast to one integer type so that a single table can hold all the
        // lookups. The lambdas capture nothing, which lets them convert to this function pointer.
        int32_t (*answer)(const WorldPackageSystem&);
        int32_t fallback;
    };
    const Case cases[] = {
        {"GetPlayerSlotConfiguration",
         [](const WorldPackageSystem& s) { return static_cast<int32_t>(s.GetPlayerSlotConfiguration("shared")); }, -1},
        {"GetAiDifficulty",
         [](const WorldPackageSystem& s) { return static_cast<int32_t>(s.GetAiDifficulty("shared")); },
         static_cast<int32_t>(PlayerAiDifficulty::Hard)},
        {"GetScriptType", [](const WorldPackageSystem& s) { return static_cast<int32_t>(s.GetScriptType("shared")); },
         -1},
        {"GetPlayersPerTeam", [](const WorldPackageSystem& s) { return s.GetPlayersPerTeam("shared"); }, 0},
        {"GetWorldDataForGameMode",
         [](const WorldPackageSystem& s) {
             const WorldData& worldData = s.GetWorldDataForGameMode("shared");
             // The fallback record must have no name and no game modes. A record with a name
             // answers -2, which cannot be mistaken for the expected 0.
             return worldData.name.IsEmpty() ? worldData.metaData.gameModes.Count() : -2;
         },
         0},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.lookup);
        // A fresh capture for each lookup, so that exactly one error is expected every time.
        OutputCapture capture;
        EXPECT_EQ(item.fallback, item.answer(system));
        EXPECT_EQ(Strings{"GameModeId not found : shared"}, capture.Errors());
        EXPECT_TRUE(capture.Asserts().empty());
    }
}

TEST_F(WorldPackageSystemTest, TheDisplayNameOfAnAbsentGameModeIsOnlyLogged)
{
    ScopedStringSystem strings;
    // The key is the display name that MetaData() wrote for "Beta_Ally".
    strings.LoadTable({{"Beta_Ally_Name", "Ally Trial"}});
    OutputCapture capture;
    EXPECT_STREQ("Ally Trial", system.GetGameModeDisplayName("Beta_Ally"));
    EXPECT_STREQ("???", system.GetGameModeDisplayName("Nowhere"));
    EXPECT_TRUE(capture.IsClean());
    // The message goes out as a print with a line end, which IsClean() does not count as a report.
    EXPECT_EQ(Strings{"GameModeId not found : Nowhere\n"}, capture.Prints());
}

// The id itself is found, so there is no error. The empty configuration reads as Invalid, which
// raises the assert and gives 0.
TEST_F(WorldPackageSystemTest, AGameModeWithoutASlotConfigurationHasNoPlayersPerTeam)
{
    OutputCapture capture;
    EXPECT_EQ(0, system.GetPlayersPerTeam("Alpha_Broken"));
    EXPECT_EQ(Strings{"slotConfiguration != PlayerSlotConfiguration::Invalid"}, capture.Asserts());
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(WorldPackageSystemTest, TeardownEmptiesTheListAndASystemLeftFullIsReportedAtItsEnd)
{
    system.Teardown();
    EXPECT_EQ(0, system.GetWorldDatas().Count());
    OutputCapture capture;
    {
        // The inner scope ends this system while the capture is still listening, so the assert of
        // its destructor is recorded.
        WorldPackageSystem leftFull;
        leftFull.Setup();
        EXPECT_EQ(3, leftFull.GetWorldDatas().Count());
        // Drops what Setup() reported, such as the missing meta data of "Gamma", and leaves the
        // destructor's report alone in the capture.
        capture.Clear();
    }
    EXPECT_EQ(Strings{"worldDatas.Count() == 0"}, capture.Asserts());
}

TEST(WorldPackageSystemDataTest, TheShippedPackagesLoadWithoutAReportAndNameTextsOfEveryLanguage)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    // Points the data system at the shipped files in place of the scoped folder, which has to
    // happen before Setup() reads the manifest.
    data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    ScopedStringSystem strings;
    OutputCapture capture;
    WorldPackageSystem system;
    system.Setup();
    ASSERT_EQ(1, system.GetWorldDatas().Count());
    const WorldMetaData& metaData = system.GetWorldDatas()[0].metaData;
    // The counts are asserted, not just expected, because the lines below index into both lists.
    ASSERT_EQ(2, metaData.teams.Count());
    ASSERT_EQ(metaData.gameModes.Count(), 6);
    const WorldGameMode& gameMode = metaData.gameModes[0];
    const WorldGameMode& skirmish = metaData.gameModes[1];
    EXPECT_EQ(WorldScriptType::None, system.GetScriptType(gameMode.id));
    EXPECT_EQ(WorldScriptType::Skirmish, system.GetScriptType(skirmish.id));
    EXPECT_EQ(WorldScriptType::Duel, system.GetScriptType("Highmoor_Duel"));
    EXPECT_EQ(WorldScriptType::TryHero, system.GetScriptType("Highmoor_TryHero"));
    EXPECT_EQ(WorldScriptType::LastHitChallenge, system.GetScriptType("Highmoor_LastHitChallenge"));
    // The default mode of the LAN game and the stress test plays the skirmish rules on five seats a team.
    const WorldGameMode* classic = system.FindGameModeRecordOrReport("Classic");
    ASSERT_NE(classic, nullptr);
    EXPECT_EQ(WorldScriptType::Skirmish, system.GetScriptType("Classic"));
    EXPECT_EQ(PlayerSlotConfiguration::TwoTeams_FivePlayers, classic->playerSlotConfiguration);
    // These point into the system's own meta data and are valid only while its list stays as it
    // is, so Teardown() comes after the last use.
    std::vector<const StringId*> ids = {&metaData.displayName, &metaData.description, &metaData.teams[0].name,
                                        &metaData.teams[1].name};
    for (int32_t i = 0; i < metaData.gameModes.Count(); ++i)
    {
        const WorldGameMode& each = metaData.gameModes[i];
        EXPECT_NE(PlayerSlotConfiguration::Invalid, each.playerSlotConfiguration) << i;
        EXPECT_NE(PlayerAiDifficulty::Invalid, each.aiDifficulty) << i;
        ids.push_back(&each.displayName);
    }
    EXPECT_NE(WorldGroundMaterialType::Invalid, metaData.defaultGroundMaterial);
    EXPECT_NE(metaData.cameraSkirtBottomLeft, metaData.cameraSkirtTopRight);

    for (int32_t value = 0; value < kStringLanguageCount; ++value)
    {
        const StringLanguage language = static_cast<StringLanguage>(value);
        // The ids stay the same while the loaded table changes, so GetText() is asked again for
        // each language.
        strings.System().LoadLanguage(language);
        for (const StringId* id : ids)
        {
            // The std::string operand makes both checks compare characters rather than pointers.
            EXPECT_NE(std::string(""), id->GetText()) << ToString(language) << " " << id->GetId();
            EXPECT_NE(std::string("null"), id->GetText()) << ToString(language) << " " << id->GetId();
        }
    }
    // The capture can be unclean through an assert alone, so the first error is shown just when
    // there is one.
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);
    system.Teardown();
}

/*
 * Checks what a world script does when no mode overrides it, and how the world creates, loads and
 * updates scripts. Small subclasses record the calls they receive, so that the order of a
 * definition's load and the ticks of the updates can be compared as lists. Loading tests write a
 * definition into a scoped data folder or read the shipped data, while the match tests ask the
 * script of a running world. An output capture shows which asserts and errors each step reports,
 * and it gathers them over its whole lifetime.
 */
#include "Game/World/Script/WorldScript.h"

#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertType.h"
#include "Game/World/Script/CreateWorldScript.h"
#include "Game/World/Script/DuelWorldScript.h"
#include "Game/World/Script/LastHitChallengeWorldScript.h"
#include "Game/World/Script/SkirmishWorldScript.h"
#include "Game/World/Script/TryHeroWorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldPackage.h"
#include "Game/World/WorldPackageSystem.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Records what the definition load does, in order.
class RecordingWorldScript : public WorldScript
{
public:
    void ReadDef(Archive& archive) override
    {
        // Starts at -1 so that a field which was never read can't pass for a lane count in the
        // recorded text.
        int32_t value = -1;
        archive.ReadInt("laneCount", value);
        calls.push_back("ReadDef " + std::to_string(value));
    }
    void ResolveReferences(const char* gameModeId) override
    {
        calls.push_back(std::string("ResolveReferences ") + gameModeId);
    }

    Strings calls;
};

// Records the ticks of the world at which it updates, and the time step.
class TickRecordingWorldScript : public WorldScript
{
public:
    void Update(float dt) override
    {
        // Needs a world, which a freshly created script doesn't have, so this class only works
        // once a world has taken the script.
        ticks.push_back(GetWorld()->GetTick());
        steps.push_back(dt);
    }

    std::vector<int32_t> ticks;
    std::vector<float> steps;
};

// The shipped packages as the world package system, installed as the program's.
class ShippedPackages
{
public:
    ShippedPackages()
        : previous(g_worldPackageSystem)
    {
        // The file system points at the shipped data before Setup runs, and the global is switched
        // only after Setup, so other code never sees a system that is half set up.
        data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
        system.Setup();
        g_worldPackageSystem = &system;
    }
    ~ShippedPackages()
    {
        // The global goes back first, so it doesn't point at the system during or after its
        // teardown. The members then go in reverse order, with the pools last.
        g_worldPackageSystem = previous;
        system.Teardown();
    }

private:
    PoolRegistryScope pools;
    ScopedDataFolder data;
    WorldPackageSystem system;
    WorldPackageSystem* previous;
};
}

TEST(WorldScriptTest, EachTypeGetsAScriptAndTypesWithoutAClassOfTheirOwnAreReported)
{
    // Starts one below zero to cover the negative value too. The capture is made anew in each
    // round, so one type's assert isn't counted for the next.
    for (int32_t value = -1; value < kWorldScriptTypeCount; ++value)
    {
        const WorldScriptType type = static_cast<WorldScriptType>(value);
        SCOPED_TRACE(value);
        OutputCapture capture;
        const std::unique_ptr<WorldScript> script(CreateWorldScript(type));
        ASSERT_NE(nullptr, script);
        const bool hasClass = type == WorldScriptType::None || type == WorldScriptType::Skirmish ||
                              type == WorldScriptType::Duel || type == WorldScriptType::TryHero ||
                              type == WorldScriptType::LastHitChallenge;
        // A type without a class still yields a usable script, but its creation reports exactly
        // one assert, whose text is "false".
        EXPECT_EQ(hasClass ? Strings{} : Strings{"false"}, capture.Asserts());
        EXPECT_STREQ("", script->GetGameModeId());
        EXPECT_EQ(nullptr, script->GetWorld());
        // Comparing two truths checks both directions: the getter returns this very script for its
        // own type and must not return it for another.
        EXPECT_EQ(type == WorldScriptType::Skirmish, script->GetSkirmishWorldScript() == script.get());
        EXPECT_EQ(type == WorldScriptType::Duel,
                  static_cast<WorldScript*>(script->GetDuelWorldScript()) == script.get());
        EXPECT_EQ(type == WorldScriptType::TryHero, script->GetTryHeroWorldScript() == script.get());
        EXPECT_EQ(type == WorldScriptType::LastHitChallenge, script->GetLastHitChallengeWorldScript() == script.get());
    }
}

TEST(WorldScriptTest, TheBaseScriptLeavesTheGameToItsDefaults)
{
    const std::unique_ptr<WorldScript> script(CreateWorldScript(WorldScriptType::None));
    EXPECT_EQ(0.0f, script->PlayerRespawnTime(7));
    EXPECT_EQ(Assets(), script->GetPassiveIncomeRate(0));
    EXPECT_TRUE(script->HasPassiveIncomeStarted());
    EXPECT_EQ(nullptr, script->GetAvailableQuests());
    EXPECT_EQ(nullptr, script->GetMusicId());
    EXPECT_TRUE(script->AreGlyphsEnabled());
    EXPECT_EQ(0, script->GetLaneCount());
    EXPECT_TRUE(script->IsMajorAlertTypeEnabled(static_cast<MajorAlertType>(0)));
    EXPECT_FALSE(script->IsMajorAlertTypeEnabled(static_cast<MajorAlertType>(-1)));
    EXPECT_TRUE(script->IsLoadingScreenTipTypeValid(LoadingScreenTipType::Generic));
    EXPECT_FALSE(script->IsLoadingScreenTipTypeValid(LoadingScreenTipType::Siege));
    // Seeded with 17 to show that the call overwrites the value: had it only added nothing, 17
    // would remain.
    int32_t checksum = 17;
    script->GetChecksum(checksum);
    EXPECT_EQ(0, checksum);
}

TEST(WorldScriptTest, PlayersPerTeamComeFromTheGameModesSeats)
{
    ShippedPackages packages;
    OutputCapture capture;
    WorldScript script;
    EXPECT_EQ(0, script.GetPlayersPerTeam());
    script.SetGameModeId("Highmoor_Open");
    EXPECT_EQ(5, script.GetPlayersPerTeam());
    // Checked before the unknown mode is set, since the capture keeps its reports. It also shows
    // that asking without any mode, as above, gives 0 silently, whereas an unknown mode gives 0
    // with an assert and an error.
    EXPECT_TRUE(capture.IsClean());

    script.SetGameModeId("Nowhere_Open");
    EXPECT_EQ(0, script.GetPlayersPerTeam());
    EXPECT_EQ(Strings{"slotConfiguration != PlayerSlotConfiguration::Invalid"}, capture.Asserts());
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_EQ("GameModeId not found : Nowhere_Open", capture.Errors()[0]);
}

TEST(WorldScriptTest, TheDefinitionIsReadFromTheGameModesItemThenResolved)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    data.Write("World/Fen/Fen_Duel.worldScript", "TXT\r\nversionNumber 0\r\nlaneCount 3\r\n");
    const WorldPackage package("Fen");
    OutputCapture capture;

    RecordingWorldScript script;
    script.SetGameModeId("Fen_Duel");
    script.LoadDef(package);
    // The item's name is the mode's id plus ".worldScript", looked up in the package's folder. The
    // 3 comes from its laneCount line, and references are resolved only after the fields are read.
    EXPECT_EQ(Strings({"ReadDef 3", "ResolveReferences Fen_Duel"}), script.calls);

    // A mode may do without a definition, and a script without a mode has none to read.
    RecordingWorldScript withoutItem;
    withoutItem.SetGameModeId("Fen_Open");
    withoutItem.LoadDef(package);
    RecordingWorldScript withoutMode;
    withoutMode.LoadDef(package);
    // Without an item neither step runs, so ResolveReferences can't be counted on for a mode that
    // has no definition.
    EXPECT_EQ(Strings{}, withoutItem.calls);
    EXPECT_EQ(Strings{}, withoutMode.calls);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_TRUE(capture.Prints().empty());
}

TEST(WorldScriptDataTest, TheShippedGameModeReadsItsDefinitionWithoutAReport)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    const WorldPackage package("Highmoor");
    OutputCapture capture;
    // The mode's rules are the base script's, whose definition holds no fields.
    Archive* archive = package.CreateArchiveToReadIfPresent("Highmoor_Open.worldScript", -1);
    // LoadDef passes over a missing item without a report, so a clean capture alone would prove
    // nothing. The item is first shown to exist, then closed again before LoadDef opens it for
    // itself.
    ASSERT_NE(nullptr, archive);
    data.GetDataSystem().CloseArchive(archive);
    WorldScript script;
    script.SetGameModeId("Highmoor_Open");
    script.LoadDef(package);
    EXPECT_TRUE(capture.IsClean());
}

namespace
{
using WorldScriptMatchTest = HighmoorHeroesMatch;
}

TEST_F(WorldScriptMatchTest, TheBaseModeSpawnsAndShopsAtTheTerrainsCentreAndGivesNothing)
{
    const WorldScript& script = *world.GetScript();
    // The values below are the base script's, so the test stops here if the match runs a skirmish
    // script.
    ASSERT_EQ(script.GetSkirmishWorldScript(), nullptr);
    const Vector3 centre = world.GetTerrainSurface().GetCenter();
    for (const int32_t index : {0, 1, 15})
    {
        const Basis spawn = script.PlayerSpawnLocation(index);
        EXPECT_TRUE(spawn.position.IsEqual(centre)) << index;
        EXPECT_TRUE(spawn.rotation.IsEqual(Matrix33())) << index;
    }
    EXPECT_TRUE(script.TeamShopLocation(1).IsEqual(centre));
    EXPECT_EQ(script.PlayerRespawnTime(14), 0.0f);
    EXPECT_TRUE(script.CanStructuresRespawn(*hero));
    EXPECT_EQ(script.GetStructureRespawnTime(), 0.0f);
    EXPECT_EQ(script.GetMinionSpawnDelayTime(), 0.0f);
    EXPECT_FALSE(script.IgnoreCostsWhenPurchasingItems(player));
    EXPECT_TRUE(script.CountsIncomeInStatistics(EconomyReason::PassiveIncome));
    EXPECT_EQ(script.HeroKillReward(*hero), Assets());
    EXPECT_EQ(script.GetNextQuestStartTime(true), 0.0f);
    EXPECT_EQ(script.GetQuestStartDelay(false), 0.0f);
    EXPECT_EQ(script.GetDayNightDef(), nullptr);
    EXPECT_EQ(script.GetTeamSurrenderDef(), nullptr);
    EXPECT_EQ(script.GetRecallAbility(), nullptr);
    EXPECT_EQ(script.GetAfterVictoryFocusUnit(), nullptr);
    for (int32_t type = 0; type < kMajorAlertTypeCount; ++type)
        EXPECT_TRUE(script.IsMajorAlertTypeEnabled(static_cast<MajorAlertType>(type))) << type;
}

TEST_F(WorldScriptMatchTest, TheShopRangeRunsFromTheHeroToItsTeamsShop)
{
    const WorldScript& script = *world.GetScript();
    // No hero is a legal question: it gives a query with all three flags off, which counts as out
    // of range.
    const ShopRangeQuery none = script.GetShopRangeQuery(nullptr);
    EXPECT_FALSE(none.isValid || none.requiresRange || none.ignoreRange);
    EXPECT_FALSE(none.IsInRange());

    const ShopRangeQuery query = script.GetShopRangeQuery(hero);
    EXPECT_TRUE(query.isValid && query.requiresRange);
    EXPECT_FALSE(query.ignoreRange);
    EXPECT_TRUE(query.heroPosition.IsEqual(hero->IUnit()->basis.Basis().position));
    EXPECT_TRUE(query.shopPosition.IsEqual(world.GetTerrainSurface().GetCenter()));
}

TEST_F(WorldScriptMatchTest, TheScriptUpdatesOnEveryThirdTickOnly)
{
    TickRecordingWorldScript* script = new TickRecordingWorldScript();
    // The test hands the script to the world and doesn't delete it, but keeps the pointer to read
    // the records after the loop.
    world.ReplaceScript(script);
    for (int32_t tick = 0; tick <= 7; ++tick)
    {
        world.SetTick(tick);
        world.ExecuteTick();
    }
    // Of the ticks 0 to 7 only multiples of three update, starting with 0 itself; 7 falls short of
    // the next one, 9. Each update, the first included, gets a step of 0.03.
    EXPECT_EQ(script->ticks, (std::vector<int32_t>{0, 3, 6}));
    EXPECT_EQ(script->steps, (std::vector<float>{0.03f, 0.03f, 0.03f}));
}

TEST(WorldScriptTest, ABrokenDefinitionIsReportedByTheArchive)
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    // The field is laneCounts, one letter more than the laneCount that ReadDef asks for. The
    // mismatch is reported as an error but doesn't stop the load: both steps still run, hence the
    // two calls.
    data.Write("World/Fen/Fen_Duel.worldScript", "TXT\r\nversionNumber 0\r\nlaneCounts 3\r\n");
    const WorldPackage package("Fen");
    OutputCapture capture;
    RecordingWorldScript script;
    script.SetGameModeId("Fen_Duel");
    script.LoadDef(package);
    EXPECT_FALSE(capture.Errors().empty());
    EXPECT_EQ(script.calls.size(), 2u);
}

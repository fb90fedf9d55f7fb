/*
 * Checks the skirmish rules against the shipped map and definition. The definition tests read the
 * shipped text, patch it and parse it again without a match. The fixture tests start from a
 * running match, often shorten times in the script's live definition, then step chosen ticks with
 * RunTicks and read the script state, the game-over record or the signals. Tests of determinism
 * and saving use the second world, other, and compare it with the first. Fake clients are local to
 * their tests and have to be detached before they go out of scope.
 */
#include "Game/World/Script/SkirmishWorldScript.h"

#include "Core/Data/DataSystem.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/TrollBridgeTreasureQuest.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameOver.h"
#include "Game/World/WorldPackage.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPoints.h"
#include "Game/World/WorldTeams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeWorldClient.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingCombat.h"
#include "Support/RecordingGameSlots.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"
#include "Support/TestSeats.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
constexpr const char* kSkirmishWorldScriptGameMode = "Highmoor_Skirmish";
// Lanes are counted from 0, so this is the second of three.
constexpr int32_t kMiddleLane = 1;

// The shipped definition item's text.
std::string ShippedDefinitionText()
{
    PoolRegistryScope pools;
    ScopedDataFolder data;
    data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    const WorldPackage package("Highmoor");
    SkirmishWorldScriptDef def;
    Archive* archive = package.CreateArchiveToReadIfPresent("Highmoor_Skirmish.worldScript", -1);
    // EXPECT and an early return, because the ASSERT macros return without a value and cannot be
    // used in a function that answers a string. The empty text then fails in the caller.
    EXPECT_NE(archive, nullptr);
    if (archive == nullptr)
        return std::string();
    def.Read(*archive);
    // The archive was opened by the package but is closed through the data system, once the
    // definition has been read.
    data.GetDataSystem().CloseArchive(archive);
    return RoundTrip::Write(RoundTrip::Form::Text, def);
}

// Works on its own copy of the text and replaces the first occurrence. The match is a plain
// substring, so from should hold the field's name as well as its number.
std::string SkirmishReplaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Guards the replace call, which would throw for npos; a text without the pattern comes back
    // unchanged with the test already marked as failed.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// A match of the skirmish mode on the shipped map, one player a side.
class SkirmishWorldScriptTest : public HighmoorMatch
{
protected:
    SkirmishWorldScriptTest()
        : HighmoorMatch(kSkirmishWorldScriptGameMode)
    {
    }

    static SkirmishWorldScript& ScriptOf(World& target) { return *target.GetScript()->GetSkirmishWorldScript(); }
    SkirmishWorldScript& Script() { return ScriptOf(world); }

    // Runs from up to but not including to, so (30000, 30001) is a single tick. The clock is set
    // before each tick, which lets a test jump ahead: ticks between two calls are simply not
    // executed.
    static void RunTicks(World& target, int32_t from, int32_t to)
    {
        for (int32_t tick = from; tick < to; ++tick)
        {
            target.SetTick(tick);
            target.ExecuteTick();
        }
    }

    // The default asks for a living keep. Tests that look for a keep after its fall pass
    // includeDead.
    static Entity* KeepOf(World& target, int32_t teamIndex, bool includeDead = false)
    {
        return target.Teams().GetTeam(teamIndex)->ITeam()->GetKeep(includeDead);
    }

    // Death by type goes around the damage rules, so it also fells a keep that is still immune to
    // damage.
    static void Kill(World& target, Entity* unit)
    {
        RunAsSimulation(target, [&] { unit->IUnit()->death.MakeDeadByType(DeathType::MadeDeadByBuff); });
    }

    // Widens the checksum to the world's systems and the contents of entities, so that a
    // difference there also shows.
    static WorldChecksumParams FullParams()
    {
        WorldChecksumParams params;
        params.includeSystems = true;
        params.includeEntityContents = true;
        return params;
    }
};
} // namespace

TEST(SkirmishWorldScriptDefTest, TheShippedDefinitionReadsCleanlyAndRoundTrips)
{
    const std::string text = ShippedDefinitionText();
    SkirmishWorldScriptDef def;
    OutputCapture capture;
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, def).IsClean());
    EXPECT_EQ(def.laneCount, 3);
    // Index 14 is the last of the fifteen levels the table must have.
    EXPECT_EQ(def.basePlayerRespawnTime[14], 50.0f);
    EXPECT_EQ(def.playerSpawnLocations.Count(), 10);
    // Each keep stands until the inner tower of one of its lanes falls.
    EXPECT_EQ(def.unitImmunityDependenciesDef.teams[1][0].allDeadPrerequisiteUnitLabels.Count(), 0);
    // Three labels in the any list and none in the all list mean that one fallen tower out of
    // three is enough.
    EXPECT_EQ(def.unitImmunityDependenciesDef.teams[1][0].anyDeadPrerequisiteUnitLabels.Count(), 3);
    EXPECT_EQ(def.validLoadingScreenTipTypes.Count(), 2);
    // Compares the definitions through their written form, with floats as bits, so that a rounding
    // difference counts and each field that is written takes part.
    ExpectRoundTrip(def, [](const SkirmishWorldScriptDef& a, const SkirmishWorldScriptDef& b) {
        SkirmishWorldScriptDef left = a;
        SkirmishWorldScriptDef right = b;
        return RoundTrip::Write(RoundTrip::Form::TextFloatBits, left) ==
               RoundTrip::Write(RoundTrip::Form::TextFloatBits, right);
    });
}

// The first case falls one short of a count that must be exact. The others go one over a maximum:
// 17 against 16, 13 against 12 and 7 against 6.
TEST(SkirmishWorldScriptDefTest, CountsOutsideTheirBoundsAreReported)
{
    const std::string text = ShippedDefinitionText();
    const struct
    {
        const char* name;
        std::string from;
        std::string to;
        std::string error;
    } cases[] = {
        {"fourteen respawn times", "basePlayerRespawnTimeCount 15", "basePlayerRespawnTimeCount 14",
         "basePlayerRespawnTimeCount does not have correct count. 14 specified but 15 required."},
        {"seventeen spawn points", "playerSpawnLocationCount 10", "playerSpawnLocationCount 17",
         "playerSpawnLocationCount exceeds the maximum allowed. 17 requested but only 16 allowed."},
        {"thirteen immunity dependencies", "team0ImmunityDependencyCount 1", "team0ImmunityDependencyCount 13",
         "team0ImmunityDependencyCount exceeds the maximum allowed. 13 requested but only 12 allowed."},
        {"seven tip types", "validLoadingScreenTipTypeCount 2", "validLoadingScreenTipTypeCount 7",
         "validLoadingScreenTipTypeCount exceeds the maximum allowed. 7 requested but only 6 allowed."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SkirmishWorldScriptDef def;
        OutputCapture capture;
        const RoundTrip::ReadResult result =
            RoundTrip::Read(RoundTrip::Form::Text, SkirmishReplaced(text, c.from, c.to), def);
        ASSERT_FALSE(result.errors.empty());
        // Just the first error is compared, with its location taken off. Only the count was
        // changed and not the entries after it, so further errors may follow from the mismatch.
        EXPECT_EQ(RoundTrip::WithoutLocation(result.errors[0]), c.error);
    }
}

TEST_F(SkirmishWorldScriptTest, TheModeAnswersFromItsDefinition)
{
    SkirmishWorldScript& script = Script();
    EXPECT_EQ(script.GetLaneCount(), 3);
    EXPECT_EQ(script.GetMinionSpawnDelayTime(), 20.0f);
    EXPECT_EQ(script.GetStructureRespawnTime(), 300.0f);
    EXPECT_TRUE(script.IsLoadingScreenTipTypeValid(LoadingScreenTipType::Siege));
    EXPECT_FALSE(script.IsLoadingScreenTipTypeValid(LoadingScreenTipType::Duel));
    EXPECT_EQ(script.GetPassiveIncomeRate(0), Assets(1.5f));
    EXPECT_FALSE(script.HasPassiveIncomeStarted());
    EXPECT_EQ(script.GetQuestStartDelay(true), 300.0f);
    EXPECT_EQ(script.GetQuestStartDelay(false), 240.0f);
    ASSERT_NE(script.GetRecallAbility(), nullptr);
    EXPECT_STREQ(script.GetRecallAbility()->Def()->entityDefId.GetName(), "Ability_Recall");
    // The shipped mode has no victory ability, so callers must be ready for null here.
    EXPECT_EQ(script.GetQuestVictoryAbility(), nullptr);
    const char* questNames[] = {"Quest_TrollBridge",   "Quest_Necromancer",    "Quest_VIPEscort",
                                "Quest_HeavenEscort",  "Quest_VericPlague",    "Quest_KillDragon",
                                "Quest_KingOfTheHill", "Quest_KillLaneTowers", "Quest_CaptureFaeWell",
                                "Quest_RaiseGryphon",  "Quest_HauntedMinions"};
    // Asserted before the loop, which indexes up to this count.
    ASSERT_EQ(script.GetAvailableQuests()->ids.Count(), 11);
    for (int32_t i = 0; i < 11; ++i)
        EXPECT_STREQ(script.GetAvailableQuests()->ids[i].GetName(), questNames[i]);
    // Every player starts with the starting assets.
    {
        // Takes in what loading and starting the second match prints, apart from the capture used
        // for the shop check below.
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld(kSkirmishWorldScriptGameMode));
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_TwoPlayers, PlayerAiDifficulty::Easy);
        // One human in slot 0 and one in slot 3; the remaining slots are not seated here, so two
        // players are expected.
        SeatHuman(seats.Slot(0), "Ada");
        SeatHuman(seats.Slot(3), "Bo");
        ASSERT_TRUE(other.StartNewGame(5, seats, DebugWorldState(), kSkirmishWorldScriptGameMode));
    }
    ASSERT_EQ(other.Entities().Players().Count(), 2);
    for (EntityList::ConstIterator i = other.Entities().Players().Begin(); i != other.Entities().Players().End(); ++i)
        EXPECT_EQ((*i)->IPlayer()->economy.GetAssets().GetGold(), 600.0f);
    // Each side holds its lanes' towers and inhibitors; its keep is immune while its towers stand.
    for (int32_t team : {0, 1})
    {
        const ITeam& side = *world.Teams().GetTeam(team)->ITeam();
        for (int32_t lane = 0; lane < 3; ++lane)
        {
            EXPECT_EQ(side.GetLaneTowers(lane).Count(), 2) << team << " " << lane;
            EXPECT_TRUE(side.IsLaneInhibitorAlive(lane)) << team << " " << lane;
        }
        EXPECT_EQ(side.GetLaneInhibitors().Count(), 3) << team;
        // A count of 1 is the immunity the script holds on the keep. It drops to 0 when the
        // dependency is met, as the headless match shows.
        EXPECT_EQ(KeepOf(world, team)->IUnit()->traits.RefCounts()[UnitTrait::CannotBeDamagedFromScript], 1) << team;
    }
    // Spawns and shops stand on the named world points.
    const Basis spawn = script.PlayerSpawnLocation(5);
    const WorldPoint* point = world.GetWorldPoints().FindPoint("Spawn-5");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(spawn.position.x, point->position.x);
    // World points are flat: their y is the z of the world, with height left out.
    EXPECT_EQ(spawn.position.z, point->position.y);
    OutputCapture capture;
    // Teams are 0 and 1, so index 2 is out of range. The returned location is not looked at, just
    // the assert.
    script.TeamShopLocation(2);
    EXPECT_EQ(capture.Asserts(), Strings{"def.teamShopLocations.IsIndexValid(teamIndex)"});
}

// Past the threshold of 120 s each second adds 0.01 to the factor, up to 0.5. Level 3 has a base
// of 12 s: at 120 s it is still 12, at 160 s it is 12 * (1 + 40 * 0.01) = 16.8, and at 220 s the
// extra 1.0 is capped, giving 18.
TEST_F(SkirmishWorldScriptTest, RespawnsGrowLongerOnceTheGameRunsPastTheThreshold)
{
    SkirmishWorldScriptDef& def = Script().Def();
    def.longerRespawnGameLengthThreshold = 120.0f;
    def.longerRespawnScalarPerSecond = 0.01f;
    def.longerRespawnScalarCap = 0.5f;
    const struct
    {
        int32_t level;
        int32_t tick;
        float expected;
    } cases[] = {
        {3, 10000, 12.0f},        {3, 12000, 12.0f},  {3, 16000, 12.0f * 1.4f},
        {3, 22000, 12.0f * 1.5f}, {14, 10000, 50.0f}, {0, 10000, 6.0f},
    };
    for (const auto& c : cases)
    {
        world.SetTick(c.tick);
        EXPECT_FLOAT_EQ(Script().PlayerRespawnTime(c.level), c.expected) << c.level << " " << c.tick;
    }
    // Back below the threshold, so that the values are the plain table entries.
    world.SetTick(0);
    // One step outside either end reports an assert and takes the nearest entry: level -1 the
    // first, 6 s, and level 15 the last, 50 s.
    for (const int32_t level : {-1, 15})
    {
        OutputCapture capture;
        EXPECT_EQ(Script().PlayerRespawnTime(level), level < 0 ? 6.0f : 50.0f);
        EXPECT_EQ(capture.Asserts(), Strings{"IsIndexValid(i)"});
    }
}

// Each time limit is strict. At tick 6 the clock reads 0.06 s, which equals the countdown time, so
// nothing happens yet; it fires at tick 9. The spawn alert at 0.09 s likewise waits for tick 12,
// and the welcome alert at 0 s for tick 3.
TEST_F(SkirmishWorldScriptTest, AlertsFireOnceStrictlyAfterTheirTimesAndCaptureTargetsWaitForTheOpening)
{
    SkirmishWorldScriptDef& def = Script().Def();
    def.welcomeMajorAlertTime = 0.0f;
    def.minionSpawnCountdownMajorAlertTime = 0.06f;
    def.minionSpawnDelayTime = 0.09f;
    // The same 0.06 s as the countdown alert, which is why the steps below check both against one
    // column.
    def.initialCapturePointDisableDuration = 0.06f;
    const SkirmishWorldScriptState& state = Script().State();
    const struct
    {
        int32_t tick;
        bool welcome;
        bool countdown;
        bool spawn;
    } steps[] = {
        {0, false, false, false}, {3, true, false, false}, {6, true, false, false},
        {9, true, true, false},   {12, true, true, true},
    };
    for (const auto& step : steps)
    {
        // Executes one tick per row; the ticks between rows are skipped.
        RunTicks(world, step.tick, step.tick + 1);
        EXPECT_EQ(state.welcomeMajorAlertSpawned, step.welcome) << step.tick;
        EXPECT_EQ(state.minionSpawnCountDownMajorAlertSpawned, step.countdown) << step.tick;
        EXPECT_EQ(state.minionSpawnMajorAlertSpawned, step.spawn) << step.tick;
        EXPECT_EQ(state.capturePointsEnabledAfterStart, step.countdown) << step.tick;
    }
}

TEST_F(SkirmishWorldScriptTest, AClientWorldSignalsEachAlertOnce)
{
    FakeWorldClient client;
    world.SetWorldClient(&client, nullptr);
    SkirmishWorldScriptDef& def = Script().Def();
    def.welcomeMajorAlertTime = 0.0f;
    def.minionSpawnCountdownMajorAlertTime = 0.0f;
    // Beyond the ten ticks run below, which end at 0.09 s, so the spawn alert stays out and two
    // signals remain.
    def.minionSpawnDelayTime = 1.0f;
    RecordingGameSlots slots;
    RunTicks(world, 0, 10);
    ASSERT_EQ(slots.Types(), std::vector<GameSignalType>(2, GameSignalType::ShowMajorAlert));
    // The signals point at the alerts inside the script's own definition, so the address tells
    // which one was shown. They must be read while that definition lives.
    EXPECT_EQ(slots.signals[0].majorAlertDef, &def.welcomeAlert);
    EXPECT_EQ(slots.signals[1].majorAlertDef, &def.minionSpawnCountdownAlert);
    // A team of -1 addresses the alert to no particular team.
    EXPECT_EQ(slots.signals[0].teamIndex, -1);
    // The client is a local and is gone before the fixture's world, which must not keep the
    // pointer.
    world.SetWorldClient(nullptr, nullptr);
}

// The structure time is 300 s, or 30000 ticks. The inhibitor is still dead at tick 29950 and
// stands again at tick 30000; the ticks between are skipped to keep the test short.
TEST_F(SkirmishWorldScriptTest, ADeadInhibitorRespawnsOnceTheStructureTimeIsOver)
{
    Entity* inhibitor = world.Teams().GetTeam(0)->ITeam()->GetLaneInhibitor(0);
    ASSERT_NE(inhibitor, nullptr);
    Kill(world, inhibitor);
    RunTicks(world, 0, 101);
    EXPECT_TRUE(inhibitor->IUnit()->death.IsDead());
    // 300 s after its death, at the next upkeep.
    RunTicks(world, 29950, 29951);
    EXPECT_TRUE(inhibitor->IUnit()->death.IsDead());
    RunTicks(world, 30000, 30001);
    EXPECT_FALSE(inhibitor->IUnit()->death.IsDead());

    // The debug switch skips the wait.
    world.GetDebugWorldState().instantRespawnTimes = true;
    // The clock moves on before the second kill, so this death is dated after the respawn. With
    // the switch on, the 50 ticks up to 30050 are enough where 30000 were needed before.
    world.SetTick(30001);
    Kill(world, inhibitor);
    RunTicks(world, 30001, 30051);
    EXPECT_FALSE(inhibitor->IUnit()->death.IsDead());
}

// The counterpart of the tests below: a few ticks with both keeps alive must not produce a winner.
TEST_F(SkirmishWorldScriptTest, BothKeepsStandingNothingEndsTheMatch)
{
    RunTicks(world, 0, 4);
    EXPECT_FALSE(world.GetGameOver().IsGameOver());
}

// The keep is felled before the first tick, and that one tick is enough for the script to notice
// it. The focus unit is the fallen keep, so the dead entity must stay reachable after the end.
TEST_F(SkirmishWorldScriptTest, AFallenKeepEndsTheMatchWithItAsTheFocus)
{
    Entity* keep = KeepOf(world, 1);
    ASSERT_NE(keep, nullptr);
    Kill(world, keep);
    RunTicks(world, 0, 1);
    ASSERT_TRUE(world.GetGameOver().IsGameOver());
    EXPECT_EQ(world.GetGameOver().GetWinningTeamIndex(), 0);
    EXPECT_EQ(world.GetGameOver().GetGameOverType(), WorldGameOverType::KeepKill);
    EXPECT_EQ(Script().GetAfterVictoryFocusUnit(), keep);
    // Starting from 0, the checksum comes out as the keep's id, so at this point the focus unit is
    // the one thing in the state that contributes to it.
    int32_t checksum = 0;
    Script().State().GetChecksum(checksum);
    EXPECT_EQ(checksum, keep->GetId());
}

// Both keeps are gone by the time the script looks, so the tie has a fixed outcome: team 0 wins
// and the focus is team 1's keep, as if that one alone had fallen.
TEST_F(SkirmishWorldScriptTest, WithoutAnyLivingKeepTeamZeroWins)
{
    Kill(world, KeepOf(world, 0));
    Kill(world, KeepOf(world, 1));
    RunTicks(world, 0, 1);
    ASSERT_TRUE(world.GetGameOver().IsGameOver());
    EXPECT_EQ(world.GetGameOver().GetWinningTeamIndex(), 0);
    EXPECT_EQ(Script().GetAfterVictoryFocusUnit(), KeepOf(world, 1, true));
}

TEST_F(SkirmishWorldScriptTest, ASideThatSurrendersLoses)
{
    // Tick 100000 is 1000 s into the game.
    const int32_t start = 100000;
    world.SetTick(start);
    RunAsSimulation(world, [&] { world.Surrender().StartSurrenderVote(1, 0, 0); });
    int32_t tick = start;
    // Ticks are run one by one until the vote ends the match, for at most 2000 ticks or 20 s; the
    // assert below catches a vote that does not end in time.
    for (; tick < start + 2000 && !world.GetGameOver().IsGameOver(); ++tick)
        RunTicks(world, tick, tick + 1);
    ASSERT_TRUE(world.GetGameOver().IsGameOver());
    EXPECT_EQ(world.GetGameOver().GetWinningTeamIndex(), 1);
    EXPECT_EQ(world.GetGameOver().GetGameOverType(), WorldGameOverType::Surrender);
    // The losing keep is the focus here too, but it is still alive, so it is found without
    // includeDead.
    EXPECT_EQ(Script().GetAfterVictoryFocusUnit(), KeepOf(world, 0));
}

// The match is played until the state holds something worth saving: a raised alert flag and a
// focus unit. Both must come back in the second world.
TEST_F(SkirmishWorldScriptTest, ASavedMatchReloadsToTheSameChecksum)
{
    SkirmishWorldScriptDef& def = Script().Def();
    def.welcomeMajorAlertTime = 0.0f;
    RunTicks(world, 0, 10);
    Kill(world, KeepOf(world, 1));
    RunTicks(world, 10, 13);
    {
        OutputCapture capture;
        // The state is read into a world that has already loaded the same mode.
        ASSERT_TRUE(other.LoadWorld(kSkirmishWorldScriptGameMode));
    }
    OutputCapture capture;
    ASSERT_TRUE(ReadWorldState(other, RoundTrip::Form::TextFloatBits,
                               WriteWorldState(world, RoundTrip::Form::TextFloatBits), world));
    EXPECT_TRUE(ScriptOf(other).State().welcomeMajorAlertSpawned);
    ASSERT_NE(ScriptOf(other).GetAfterVictoryFocusUnit(), nullptr);
    // The two worlds have separate entities, so the keeps are matched by id and not by pointer.
    EXPECT_EQ(ScriptOf(other).GetAfterVictoryFocusUnit()->GetId(), KeepOf(world, 1, true)->GetId());
}

// A headless match on the shipped map: two worlds fed the same events stay equal tick by tick.
// Team 0's middle towers fall, the inner one lifting its keep's immunity; then the keep falls and ends the match.
TEST_F(SkirmishWorldScriptTest, AHeadlessMatchEndsByKeepKillInStep)
{
    StartMatch(other, kSkirmishWorldScriptGameMode);
    for (int32_t tick = 0; tick < 300; ++tick)
    {
        // Both worlds get the same events and the same tick before they are compared, so a
        // difference comes from the simulation and not from the feeding.
        for (World* each : {&world, &other})
        {
            const ITeam& team = *each->Teams().GetTeam(0)->ITeam();
            if (tick == 60 || tick == 100)
            {
                // The keep stands until the inner tower of one of its lanes falls.
                ASSERT_EQ(team.GetLaneTowers(kMiddleLane).Count(), 2);
                Kill(*each, team.GetLaneTowers(kMiddleLane).GetAt(tick == 60 ? 0 : 1));
            }
            if (tick == 150)
            {
                // Checked before the kill, because Kill would succeed on an immune keep as well
                // and so proves nothing about the immunity.
                EXPECT_EQ(KeepOf(*each, 0)->IUnit()->traits.RefCounts()[UnitTrait::CannotBeDamagedFromScript], 0);
                Kill(*each, KeepOf(*each, 0));
            }
            // The loop goes on to 300, but a finished world is not ticked any more; it stays at
            // the tick where it ended and is still compared.
            if (!each->GetGameOver().IsGameOver())
                RunTicks(*each, tick, tick + 1);
        }
        if (tick == 80)
        {
            // The outer tower down: the keep is still immune.
            EXPECT_EQ(KeepOf(world, 0)->IUnit()->traits.RefCounts()[UnitTrait::CannotBeDamagedFromScript], 1);
        }
        // Checked on each pass, so the first tick at which the worlds part is the one reported.
        ASSERT_TRUE(HaveEqualChecksums(world, other, FullParams())) << tick;
    }
    for (World* each : {&world, &other})
    {
        ASSERT_TRUE(each->GetGameOver().IsGameOver());
        EXPECT_EQ(each->GetGameOver().GetWinningTeamIndex(), 1);
        EXPECT_EQ(each->GetGameOver().GetGameOverType(), WorldGameOverType::KeepKill);
        // The keep dies just before tick 150 is run, and that same tick records the end.
        EXPECT_EQ(each->GetGameOver().GetGameOverTick(), 150);
    }
}

// The gold is added in each case, while the effects depend on three things: a client, the awarded
// player being the one viewed, and an amount above zero. The rows change these one at a time.
TEST_F(SkirmishWorldScriptTest, AwardedAssetsAlwaysReachTheEconomyAndShowOnlyToTheLocalPlayerAboveZero)
{
    // Player 3 is the one paid, so an activePlayerIndex of 3 makes the award the local player's
    // own and 4 makes it someone else's.
    Entity* player = AddHeroPlayer(world, 3, 0);
    Entity* keep = KeepOf(world, 0);
    FakeWorldClient client;
    struct Case
    {
        const char* name;
        bool hasClient;
        int32_t activePlayerIndex;
        float gold;
        EconomyReason reason;
        Entity* unit;
        bool showEffect;
        // The presentation calls expected, in order. The reward text comes first, then the point
        // effect or the sound.
        Strings shown;
    };
    const Case cases[] = {
        {"at the unit with the effect",
         true,
         3,
         25.0f,
         EconomyReason::CreepKillIncome,
         keep,
         true,
         {"AssetsRewardGold 25", "PointEffect"}},
        {"without the effect", true, 3, 25.0f, EconomyReason::CreepKillIncome, keep, false, {"AssetsRewardGold 25"}},
        {"on the hero without a unit",
         true,
         3,
         10.0f,
         EconomyReason::AbilityIncome,
         nullptr,
         false,
         {"AssetsRewardGold 10"}},
        {"objective income with its sound",
         true,
         3,
         40.0f,
         EconomyReason::ObjectiveIncome,
         keep,
         false,
         {"AssetsRewardGold 40", "DefenseSound"}},
        {"another player's view", true, 4, 25.0f, EconomyReason::CreepKillIncome, keep, true, {}},
        {"the host's world", false, 3, 25.0f, EconomyReason::CreepKillIncome, keep, true, {}},
        {"nothing to award", true, 3, 0.0f, EconomyReason::CreepKillIncome, keep, true, {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        client.activePlayerIndex = each.activePlayerIndex;
        world.SetWorldClient(each.hasClient ? &client : nullptr, nullptr);
        // Made anew for each case, so its calls belong to this award alone.
        RecordingDamagePresentation presentation;
        const float before = player->IPlayer()->economy.GetGold();
        Script().AwardAssets(*player, Assets(each.gold), each.reason, each.unit, each.showEffect);
        // Compares the difference, since the gold carries over from one case to the next.
        EXPECT_FLOAT_EQ(player->IPlayer()->economy.GetGold() - before, each.gold);
        EXPECT_EQ(presentation.calls, each.shown);
    }
    // Takes the local client off the world before it is destroyed.
    world.SetWorldClient(nullptr, nullptr);
}

// The shipped skirmish schedules its first three quests and holds the first back for five minutes;
// then the troll stands at its point and, once a neutral blow fells it, its treasure lies beside it
// and the merchant waits at his point.
TEST_F(SkirmishWorldScriptTest, TheShippedTrollBridgeStartsOnTimeAndItsTrollLeavesTreasureAndMerchant)
{
    StartMatch(other, kSkirmishWorldScriptGameMode);
    ASSERT_TRUE(other.IsStateValid());
    for (World* each : {&world, &other})
    {
        ASSERT_EQ(each->Quests().Quests().Count(), 3);
        RunTicks(*each, 0, 10);
        // Just under 300 s, at ticks 29980 to 29989, no quest may be active yet. The next run
        // crosses tick 30000, when the delay ends. The stretch before is skipped, so the delay is
        // measured by the clock and not by ticks executed.
        RunTicks(*each, 29980, 29990);
        EXPECT_EQ(each->Quests().ActiveQuest(), nullptr);
        RunTicks(*each, 29990, 30010);
        ASSERT_NE(each->Quests().ActiveQuest(), nullptr);
        EXPECT_STREQ(each->Quests().ActiveQuest()->Def()->entityDefId.GetName(), "Quest_TrollBridge");
    }
    // Fetches the behavior from the given world's active quest. The cast is unchecked and rests on
    // the name check above, which has confirmed that the troll bridge quest is active.
    auto behavior = [](World& target) -> TrollBridgeTreasureQuest& {
        return *static_cast<TrollBridgeTreasureQuest*>(target.Quests().ActiveQuest()->IQuest()->Behavior());
    };
    // Refers into the first world's quest and is read again after the troll's death, which works
    // because the quest goes on into its next phase.
    TrollBridgeTreasureQuest& quest = behavior(world);
    EXPECT_EQ(quest.questPhase, TrollBridgeTreasureQuest::kPhaseTroll);
    ASSERT_NE(quest.troll, nullptr);
    EXPECT_STREQ(quest.troll->Def()->entityDefId.GetName(), "Troll_Bridge");
    const Vector3 trollPosition = quest.troll->IUnit()->basis.Basis().position;
    EXPECT_NEAR(trollPosition.x, 78.0f, 1e-3f);
    EXPECT_NEAR(trollPosition.z, 50.0f, 1e-3f);
    EXPECT_TRUE(HaveEqualChecksums(world, other, FullParams()));

    for (World* each : {&world, &other})
    {
        Entity* troll = behavior(*each).troll;
        ASSERT_NE(troll, nullptr);
        RunAsSimulation(*each, [&] {
            // No killer and index -1 make this a death that belongs to neither team, unlike a
            // player's kill. It is done alike in both worlds so that they stay comparable.
            troll->IUnit()->death.MakeDead(DeathType::NoHitPoints, nullptr, -1, DamageInfo(), nullptr, nullptr);
        });
        // Two ticks are enough for the quest to notice the death, drop the treasure and place the
        // merchant.
        RunTicks(*each, 30010, 30012);
    }
    // The quest lets go of the dead troll, so its position had to be copied earlier for the
    // distance check below.
    EXPECT_EQ(quest.troll, nullptr);
    EXPECT_EQ(quest.questPhase, TrollBridgeTreasureQuest::kPhaseTreasureOnGround);
    ASSERT_NE(quest.treasureUnit, nullptr);
    EXPECT_STREQ(quest.treasureUnit->Def()->entityDefId.GetName(), "Pickup_TrollTreasure");
    const Vector3 treasurePosition = quest.treasureUnit->IUnit()->basis.Basis().position;
    // The distance is taken on the ground plane, x and z, leaving height out. The treasure need
    // not lie on the exact spot, just within 3 units of it.
    EXPECT_LT(std::hypot(treasurePosition.x - trollPosition.x, treasurePosition.z - trollPosition.z), 3.0f);
    ASSERT_NE(quest.dropOffUnit, nullptr);
    EXPECT_STREQ(quest.dropOffUnit->Def()->entityDefId.GetName(), "Merchant_TrollBridge");
    const Vector3 merchantPosition = quest.dropOffUnit->IUnit()->basis.Basis().position;
    EXPECT_NEAR(merchantPosition.x, 50.0f, 1e-3f);
    EXPECT_NEAR(merchantPosition.z, 78.0f, 1e-3f);
    EXPECT_TRUE(HaveEqualChecksums(world, other, FullParams()));
}

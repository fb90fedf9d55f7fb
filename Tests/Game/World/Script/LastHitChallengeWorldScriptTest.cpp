// The last-hit challenge on a scripted match: the challenger's last hits, misses, bonuses and basic
// attacks are fed to the script directly at chosen game times, and the points are checked against
// the scoring rules applied to the shipped world constants.
#include "Game/World/Script/LastHitChallengeWorldScript.h"

#include "Core/Math/MathLib.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Script/CreateWorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameOver.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeWorldClient.h"
#include "Support/FenUnitWorld.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/RecordingLastHitChallenges.h"
#include "Support/RunAsSimulation.h"
#include "Support/ShippedWorldConst.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The index here is the kind number given to Kill and PointValue, and it also indexes
// unitLastHitData and the script's unitLastHitReports. The order must therefore match the shipped
// data; the report test compares one name by index to pin it.
constexpr const char* kKinds[] = {"Minion_Fenguard", "Minion_Reedslinger", "Minion_Mirebreaker", "Creep_Bogwolf"};
constexpr int32_t kEnemyTeam = 1;
constexpr const char* kSpawnerLabel = "ChallengeBarracks";
constexpr const char* kTowerLabel = "ChallengeTower";
// Far enough from the origin, where the scored units stand, to be out of the tower's reach.
const Vector3 kTowerPosition(40.0f, 40.0f, 0.0f);

// Reads through the global world constants, so it can be used once the fixture's constructor has
// loaded them.
const LastHitChallengeData& Constants()
{
    return g_worldConst->challenge.lastHitChallenge;
}

// A linear search by type, so tests do not depend on the order of the shipped bonus entries. An
// absent type marks the running test as failed and answers entry 0, because a reference has to
// refer to something.
const LastHitChallengeBonusData& Bonus(LastHitChallengeBonusPointType type)
{
    for (int32_t i = 0; i < Constants().bonusData.Count(); ++i)
    {
        if (Constants().bonusData[i].bonusType == type)
            return Constants().bonusData[i];
    }
    ADD_FAILURE() << "no bonus data";
    return Constants().bonusData[0];
}

// The points for one last hit before any multiplier is applied.
int32_t PointValue(int32_t kind)
{
    return Constants().unitLastHitData[kind].pointValue;
}

// The ticks of a game time in seconds.
int32_t TickAt(float seconds)
{
    // A second has 100 ticks. The added half rounds to the nearest tick, since the cast alone
    // truncates: a time of 12.01 s whose product lands just under 1201 would otherwise become tick
    // 1200, and the checks one tick past a limit would test the limit itself. This holds for times
    // from zero up.
    return static_cast<int32_t>(seconds * 100.0f + 0.5f);
}

// Gives each test two matches, world and other, in which Install puts the challenge script. Most
// helpers act on world; the static ones take the target, for the tests that need both.
class LastHitChallengeWorldScriptTest : public FenUnitWorld
{
protected:
    LastHitChallengeWorldScriptTest()
    {
        LoadShippedWorldConst(systems);
        // The second match starts from kSeed, so that both can be fed the same run and compared.
        StartMatch(other, kSeed);
    }

    ~LastHitChallengeWorldScriptTest() override
    {
        // The fake clients are members of this class and are destroyed before the worlds of the
        // base class. Detaching them here, while they still exist, keeps the worlds from holding
        // dangling pointers during their own teardown.
        for (World* each : {&world, &other})
            each->SetWorldClient(nullptr, nullptr);
    }

    // One multiplier step: from threshold last hits in a row on, a last hit counts value times.
    struct Step
    {
        int32_t threshold;
        int32_t value;
    };

    static Entity* CreateAt(World& target, const char* name, int32_t teamIndex, const Vector3& position)
    {
        CreateUnitParams params(Proxy(name), position, Matrix33());
        params.teamIndex = teamIndex;
        // A named local, so that the scope lasts until CreateUnit has returned.
        World::RandModifiableScope simulating(target);
        return target.Entities().CreateUnit(params);
    }

    // The challenge's script in place of the match's, with the multipliers, an enemy spawner of the
    // definition and a tower, then the new game's start; the challenger has a hero. Answers what the
    // start reported.
    static std::vector<std::string> Install(World& target,
                                            const std::vector<Step>& multipliers = {{0, 1}, {5, 2}, {10, 3}},
                                            const char* spawnerDef = "Barracks_Highmoor",
                                            const char* spawnerLabel = kSpawnerLabel)
    {
        // Collects asserts from here on; it is cleared just before the start, so what the setup
        // reports is not part of the answer.
        OutputCapture capture;
        // The cast is unchecked and relies on the factory building the class that belongs to this
        // enum value.
        auto* script = static_cast<LastHitChallengeWorldScript*>(CreateWorldScript(WorldScriptType::LastHitChallenge));
        target.ReplaceScript(script);
        // The definition is filled, and the labelled units and the player created, before
        // OnNewGameStarted, because the start looks the spawner and the towers up by label.
        // Anything added later would be missed by that lookup.
        LastHitChallengeWorldScriptDef& def = script->Def();
        for (const Step& step : multipliers)
        {
            LastHitChallengeMultiplierDef& multiplier = def.lastHitMultipliers.PushBack();
            multiplier.lastHitThreshold = step.threshold;
            multiplier.multiplierValue = step.value;
        }
        def.enemyWaveSpawnerLabel = spawnerLabel;
        def.enemyTowerLabels.PushBack(LastHitChallengeWorldScriptDef::Text(kTowerLabel));
        // The unit gets the fixed label while the definition got the parameter. Passing another
        // spawnerLabel thus leaves the barracks standing but not found by the script.
        CreateAt(target, spawnerDef, kEnemyTeam, Vector3(-40.0f, -40.0f, 0.0f))->IUnit()->CreateMetaData().scriptLabel =
            kSpawnerLabel;
        CreateAt(target, "Tower_Highmoor", kEnemyTeam, kTowerPosition)->IUnit()->CreateMetaData().scriptLabel =
            kTowerLabel;
        Entity* challenger = AddPlayer(target, 0, 0);
        // Kill and BasicAttack pass this hero as the attacker, so it has to exist before they are
        // used.
        ItemMatch::GiveHero(target, challenger);
        capture.Clear();
        script->OnNewGameStarted();
        return capture.Asserts();
    }

    // Valid after Install has put the challenge script into the target; the result is dereferenced
    // without a check.
    static LastHitChallengeWorldScript& ScriptOf(World& target)
    {
        return *target.GetScript()->GetLastHitChallengeWorldScript();
    }
    LastHitChallengeWorldScript& Script() { return ScriptOf(world); }
    const LastHitChallengeWorldScriptState& State() { return Script().State(); }
    const LastHitChallengeStatistics& Statistics() { return State().statistics; }
    static Entity* Challenger(World& target) { return target.Players().GetPlayer(0); }
    static Entity* Hero(World& target) { return Challenger(target)->IPlayer()->avatar.Hero(); }

    // An enemy unit of the kind at the origin dies at the game time, to the challenger's last hit
    // or to someone else.
    static void Kill(World& target, int32_t kind, float seconds, bool byChallenger, const Vector3& position = Vector3())
    {
        // The clock is set directly and the ticks in between are not run. The death is only
        // reported to the script: nothing here marks the unit dead, so it stays in the world.
        // Creating it counts as a spawn in the statistics all the same.
        target.SetTick(TickAt(seconds));
        Entity* unit = CreateAt(target, kKinds[kind], kEnemyTeam, position);
        ScriptOf(target).OnUnitKilled(*unit, byChallenger ? Hero(target) : nullptr,
                                      byChallenger ? Challenger(target) : nullptr);
    }
    void LastHit(int32_t kind, float seconds) { Kill(world, kind, seconds, true); }
    void Miss(int32_t kind, float seconds) { Kill(world, kind, seconds, false); }
    // Moves the clock and runs a single script update of one tick's length, without a world tick.
    void UpdateAt(float seconds)
    {
        world.SetTick(TickAt(seconds));
        Script().Update(0.01f);
    }

    // A hit of the hero's basic attack on unit at the game time; the unit is left with hitPoints.
    void BasicAttack(Entity* unit, float hitPoints, float seconds)
    {
        world.SetTick(TickAt(seconds));
        // The hit points are set before the script hears of the hit, so it sees the unit as the
        // blow left it: 0 makes the hit a kill, 50 a survivor. The damage amount passed below is
        // not subtracted from them.
        unit->IUnit()->damage.SetCurrentHitPoints(hitPoints, false);
        DamageInfo info;
        // This source type is what marks the damage as a basic attack.
        info.damageSourceType = DamageSourceType::AttackAbility;
        Script().OnUnitDamaged(*unit, Hero(world), 10.0f, info, nullptr, nullptr);
    }

    // The multiplier whose alert the recorded signals show; -1 for none.
    int32_t AlertedMultiplier()
    {
        const auto& multipliers = Script().Def().lastHitMultipliers;
        for (const GameSignal& signal : slots.signals)
        {
            for (int32_t i = 0; i < multipliers.Count(); ++i)
            {
                if (signal.Type() == GameSignalType::ShowMajorAlert &&
                    signal.majorAlertDef == &multipliers[i].majorAlertDef)
                    return i;
            }
        }
        return -1;
    }
    void AttachClient() { world.SetWorldClient(&client, nullptr); }

    FakeWorldClient client;
    FakeWorldClient otherClient;
    RecordingGameSlots slots;
};

// With the default steps the multiplier is 1 from the start, 2 from five last hits in a row and 3
// from ten. Each row gives the factor the hit is paid with and the multiplier index left behind,
// which differ on the hit that crosses a threshold.
TEST_F(LastHitChallengeWorldScriptTest, ALastHitScoresWithTheMultiplierInForceBeforeIt)
{
    Install(world);
    AttachClient();
    struct Case
    {
        bool hit;
        // Ignored for a miss, which earns nothing.
        int32_t factorOfTheHit;
        int32_t indexAfter;
        // The multiplier whose alert the step shows; -1 for none.
        int32_t alertOf;
    };
    const Case cases[] = {
        {true, 1, 0, -1}, {true, 1, 0, -1}, {true, 1, 0, -1},
        {true, 1, 0, -1}, {true, 1, 1, 1},  // the fifth still scores once and raises the multiplier
        {true, 2, 1, -1}, {false, 0, 0, 0}, // a miss drops back to the first step
        {true, 1, 0, -1},
    };
    int32_t expectedPoints = 0;
    float seconds = 10.0f;
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        // Leaves just this step's signals for AlertedMultiplier to look through.
        slots.signals.clear();
        // Ten seconds apart, beyond the multi-kill window.
        seconds += 10.0f;
        if (c.hit)
        {
            LastHit(0, seconds);
            expectedPoints += PointValue(0) * c.factorOfTheHit;
        }
        else
            Miss(0, seconds);
        EXPECT_EQ(State().lastHitMultiplierIndex, c.indexAfter);
        EXPECT_EQ(Statistics().pointsFromLastHits, expectedPoints);
        EXPECT_EQ(AlertedMultiplier(), c.alertOf);
    }
    // Six hits came before the miss and one after it, so the longest streak is 6, the current one
    // 1 and the total 7. The points add up to 5 * 1 + 1 * 2 + 1 * 1 = 8 times the value of the
    // kind.
    EXPECT_EQ(Statistics().maxLastHitStreakValue, 6);
    EXPECT_EQ(Statistics().lastHitStreakCount, 1);
    EXPECT_EQ(State().missedLastHits, 1);
    EXPECT_EQ(State().totalLastHits, 7);
    EXPECT_EQ(Statistics().unitLastHitReports[0].lastHitCount, 7);
}

// With an empty multiplier list there is no entry to index, so the value in force has to fall back
// to 1, and without an assert.
TEST_F(LastHitChallengeWorldScriptTest, WithoutMultipliersEveryLastHitScoresOnce)
{
    Install(world, {});
    OutputCapture capture;
    LastHit(1, 20.0f);
    LastHit(1, 30.0f);
    EXPECT_EQ(Statistics().pointsFromLastHits, 2 * PointValue(1));
    EXPECT_EQ(Script().CurrentMultiplierValue(), 1);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

// For a window w the hits come at w + 10, 1.5w + 10 and 2w + 10. The first opens the series
// without counting, so three hits make a size of 2.
TEST_F(LastHitChallengeWorldScriptTest, AMultiKillPaysOnceItsWindowHasPassed)
{
    Install(world);
    const LastHitChallengeBonusData& multiKill = Bonus(LastHitChallengeBonusPointType::MultiKills);
    const float window = multiKill.duration;
    // The first is out of reach of the start, each later one within the window of the one before.
    LastHit(0, window + 10.0f);
    LastHit(1, window + 10.0f + window * 0.5f);
    const float third = window + 10.0f + window;
    LastHit(2, third);
    EXPECT_EQ(State().multiKillSize, 2);
    // Exactly one window after the last hit the series is still open; it is paid one tick later.
    // The limit is therefore strict, and the two updates pin both sides of it.
    UpdateAt(third + window);
    EXPECT_EQ(Statistics().pointsFromMultikillBonus, 0);
    UpdateAt(third + window + 0.01f);
    // A size of 2 raises the size scalar to the power of 1, and the product is truncated to whole
    // points as the cast does.
    const int32_t bonus = static_cast<int32_t>(CMath::Pow(static_cast<float>(multiKill.pointsSizeScalar), 1.0f) *
                                               static_cast<float>(multiKill.basePoints) * 1.0f);
    EXPECT_EQ(Statistics().pointsFromMultikillBonus, bonus);
    EXPECT_EQ(Statistics().multiKillBonusCount, 1);
    EXPECT_EQ(Statistics().maxMultiKillBonusValue, 2);
    // Paying closes the series, so a later hit starts from zero.
    EXPECT_EQ(State().multiKillSize, 0);
}

// The start of the game acts as the previous last hit: half a window into the match the very first
// hit already makes a size of 1. The multi-kill test waits past the window to avoid this.
TEST_F(LastHitChallengeWorldScriptTest, AFirstLastHitWithinTheWindowOfTheStartAlreadyCounts)
{
    Install(world);
    LastHit(3, Bonus(LastHitChallengeBonusPointType::MultiKills).duration * 0.5f);
    EXPECT_EQ(State().multiKillSize, 1);
}

// The second case lets a unit die without the challenger first, which uses the bonus up although
// nobody is paid. The third kill shows that the bonus is not paid twice.
TEST_F(LastHitChallengeWorldScriptTest, FirstBloodPaysOnlyForTheFirstSignificantEnemyDeath)
{
    struct Case
    {
        const char* name;
        bool missFirst;
        int32_t expected;
    };
    const Case cases[] = {
        {"the challenger's last hit first", false, Constants().pointsForFirstBlood},
        {"another's kill first", true, 0},
    };
    // First blood can happen once in a match, so each case gets a world of its own.
    World* worlds[] = {&world, &other};
    for (int32_t i = 0; i < 2; ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        World& target = *worlds[i];
        Install(target);
        if (c.missFirst)
            Kill(target, 2, 10.0f, false);
        Kill(target, 0, 20.0f, true);
        Kill(target, 0, 30.0f, true);
        EXPECT_EQ(ScriptOf(target).State().statistics.pointsFromFirstBloodBonus, c.expected);
    }
}

// Two kills at the tower's own position pay the base points each, without growth for the streak.
// The hit at the origin is out of reach: it pays no tower bonus and leaves one streak of two, so
// the average is 2 / 1 = 2.
TEST_F(LastHitChallengeWorldScriptTest, AKillUnderAnEnemyTowerPaysItsBonus)
{
    Install(world);
    Kill(world, 0, 20.0f, true, kTowerPosition);
    Kill(world, 0, 30.0f, true, kTowerPosition);
    LastHit(0, 40.0f);
    const int32_t base = Bonus(LastHitChallengeBonusPointType::KillsUnderTower).basePoints;
    EXPECT_EQ(Statistics().pointsFromKillUnderTowerBonus, 2 * base);
    EXPECT_EQ(Statistics().killUnderTowerCount, 2);
    EXPECT_EQ(Statistics().maxKillUnderTowerStreakValue, 2);
    EXPECT_EQ(Statistics().killUnderTowerStreakCount, 1);
    EXPECT_FLOAT_EQ(Statistics().averageKillUnderTowerStreakValue, 2.0f);
}

TEST_F(LastHitChallengeWorldScriptTest, BasicAttackKillsChainUntilAHitUnitOutlivesTheChain)
{
    Install(world);
    const LastHitChallengeBonusData& chain = Bonus(LastHitChallengeBonusPointType::AttackChains);
    // All four targets exist beforehand, since BasicAttack hits a given unit and does not create
    // one.
    Entity* first = CreateAt(world, kKinds[0], kEnemyTeam, Vector3());
    Entity* second = CreateAt(world, kKinds[0], kEnemyTeam, Vector3());
    Entity* survivor = CreateAt(world, kKinds[1], kEnemyTeam, Vector3());
    Entity* third = CreateAt(world, kKinds[0], kEnemyTeam, Vector3());
    // The first kill has no basic-attack kill before it, so it starts the chain and pays nothing.
    BasicAttack(first, 0.0f, 10.0f);
    EXPECT_EQ(Statistics().attackChainBonusCount, 0);
    BasicAttack(second, 0.0f, 11.0f);
    // A kill right after another basic-attack kill.
    EXPECT_EQ(Statistics().attackChainBonusCount, 1);
    EXPECT_EQ(Statistics().pointsFromBasicAttackChainBonus, chain.basePoints);
    // The unit survives with 50 hit points, but this alone does not break the chain; it still has
    // the chain's duration to fall.
    BasicAttack(survivor, 50.0f, 12.0f);
    // At exactly the duration after the hit the chain still holds, and one tick later it is gone,
    // so the limit is strict here too.
    world.SetTick(TickAt(12.0f + chain.duration));
    Script().OnSimulationUpdated();
    EXPECT_TRUE(State().wasPreviousBasicAttackALastHit);
    world.SetTick(TickAt(12.0f + chain.duration + 0.01f));
    Script().OnSimulationUpdated();
    EXPECT_FALSE(State().wasPreviousBasicAttackALastHit);
    // One bonus in one chain gives an average of 1. The third kill follows the break and so starts
    // anew without a bonus, leaving the count at 1.
    EXPECT_EQ(Statistics().attackChainStreakCount, 1);
    EXPECT_FLOAT_EQ(Statistics().averageAttackChainStreakValue, 1.0f);
    BasicAttack(third, 0.0f, 20.0f);
    EXPECT_EQ(Statistics().attackChainBonusCount, 1);
}

TEST_F(LastHitChallengeWorldScriptTest, AnUnlimitedSpawnerNeverCompletesTheChallenge)
{
    // Made before Install, since the start of the challenge may already call on the service.
    RecordingLastHitChallenges service;
    Install(world);
    AttachClient();
    // Two seconds of game time with the default barracks.
    for (int32_t tick = 0; tick < 200; ++tick)
        RunWorldTick(world);
    EXPECT_FALSE(world.GetGameOver().IsGameOver());
    EXPECT_TRUE(service.reports.empty());
}

// The asserted condition covers both the spawner and the towers. The tower is labelled correctly
// here, so the failing half is the spawner.
TEST_F(LastHitChallengeWorldScriptTest, WithoutItsSpawnerTheChallengeReportsOnceAndNeverCompletes)
{
    const std::string missing = "_state._enemyWaveSpawner != NULL && _state._enemyTowers.Count() > 0";
    EXPECT_EQ(Install(world, {{0, 1}}, "Barracks_Highmoor", "NoSuchLabel"), std::vector<std::string>{missing});
    // A second capture, opened after the start, shows that the message does not come back on each
    // tick.
    OutputCapture capture;
    for (int32_t tick = 0; tick < 100; ++tick)
        RunWorldTick(world);
    EXPECT_EQ(std::count(capture.Asserts().begin(), capture.Asserts().end(), missing), 0);
    EXPECT_FALSE(world.GetGameOver().IsGameOver());
}

TEST_F(LastHitChallengeWorldScriptTest, ALimitedSpawnerCompletesAndTheLiveClientWorldSendsItsReportOnce)
{
    struct Case
    {
        const char* name;
        bool playingRecording;
        size_t expectedReports;
    };
    const Case cases[] = {{"live", false, 1}, {"playing a recording", true, 0}};
    World* worlds[] = {&world, &other};
    FakeWorldClient* clients[] = {&client, &otherClient};
    for (int32_t k = 0; k < 2; ++k)
    {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        // Hides the fixture's world on purpose of the loop: inside it, world is the match of the
        // current case.
        World& world = *worlds[k];
        RecordingLastHitChallenges service;
        // The recording flag and the client are set before Install, because the start itself
        // already requests heroes from the service when the world is live. That request is counted
        // right after the install.
        world.SetPlayingRecording(c.playingRecording);
        world.SetWorldClient(clients[k], nullptr);
        Install(world, {{0, 1}}, "Barracks_LastHitChallenge");
        EXPECT_EQ(service.requestedHeroes.size(), c.expectedReports);
        // With the single step {0, 1} the challenger's hit pays the plain value of kind 2, and the
        // other death is a miss. The clock is left at 2 s, from where the waves run on.
        Kill(world, 2, 1.0f, true);
        Kill(world, 3, 2.0f, false);
        const LastHitChallengeStatistics& statistics = ScriptOf(world).State().statistics;
        Entity* spawner = ScriptOf(world).State().enemyWaveSpawner;
        ASSERT_NE(spawner, nullptr);
        // The waves come, and each of their units is killed off as it appears.
        for (int32_t i = 0; i < 6000 && !world.GetGameOver().IsGameOver(); ++i)
        {
            RunWorldTick(world);
            const EntityList& waves = spawner->IUnit()->waveSpawner.Waves();
            for (EntityList::ConstIterator w = waves.Begin(); w != waves.End(); ++w)
            {
                const EntityList& members = (*w)->IUnit()->wave.Units();
                // Takes the front unit afresh each time, because a death removes the unit from
                // this live list and would invalidate an iterator over it. The loop ends through
                // that removal. These deaths have no killer, so they add no last hits.
                while (!members.IsEmpty())
                    RunAsSimulation(
                        world, [&] { (*members.Begin())->IUnit()->death.MakeDeadByType(DeathType::MadeDeadByBuff); });
            }
        }
        ASSERT_TRUE(world.GetGameOver().IsGameOver());
        EXPECT_EQ(world.GetGameOver().GetGameOverType(), WorldGameOverType::LastHitChallengeComplete);
        // Ten more ticks after the end would bring a second report to light if completion were
        // handled again.
        for (int32_t i = 0; i < 10; ++i)
            RunWorldTick(world);
        ASSERT_EQ(service.reports.size(), c.expectedReports);
        // A played recording sends nothing, so there is no report to read.
        if (c.expectedReports == 0)
            continue;
        const Qor::LastHitChallengeReport& report = service.reports[0];
        EXPECT_STREQ(report.heroName, "Hero_Marrowind");
        // Just the one kill by hand was the challenger's, so neither the waves nor the miss of
        // kind 3 add points, and the highest streak is 1.
        EXPECT_EQ(report.pointsFromUnitKills, PointValue(2));
        EXPECT_EQ(report.highestStreak, 1);
        ASSERT_EQ(report.unitInfos.Count(), 4);
        EXPECT_STREQ(report.unitInfos[2].name, kKinds[2]);
        EXPECT_EQ(report.unitInfos[2].killCount, 1);
        EXPECT_EQ(report.unitInfos[3].killCount, 0);
        EXPECT_EQ(report.unitInfos[2].pointsGained, statistics.unitLastHitReports[2].pointsEarned);
        EXPECT_GT(report.unitInfos[2].pointsGained, 0);
        EXPECT_EQ(report.unitInfos[3].pointsGained, 0);
        // The kinds the waves brought, and the two killed by hand.
        EXPECT_EQ(report.unitInfos[0].spawnCount, statistics.unitLastHitReports[0].spawnCount);
        EXPECT_GT(report.unitInfos[0].spawnCount, 0);
        // The single spawn is the unit created by hand; its death went to someone else, so it has
        // a spawn but no kill and no points.
        EXPECT_EQ(report.unitInfos[3].spawnCount, 1);
    }
}

// Both worlds get the same three deaths in the same order, then run on for up to 600 ticks with
// their checksums compared.
TEST_F(LastHitChallengeWorldScriptTest, TwinWorldsFedTheSameRunKeepEqualChecksums)
{
    Install(world);
    Install(other);
    EXPECT_TRUE(RunTwinWorlds(
        world, other,
        [](World& each) {
            Kill(each, 0, 1.0f, true);
            Kill(each, 1, 2.0f, true, kTowerPosition);
            Kill(each, 2, 3.0f, false);
            // Kill moved the clock to 3 s; it goes back to zero so that both runs begin at the
            // same tick.
            each.SetTick(0);
        },
        [] { return false; }, 600));
    // Two hits stay below the second step, so each pays once. The tower bonus of the second is
    // kept in its own total and does not show here.
    EXPECT_EQ(Statistics().pointsFromLastHits, PointValue(0) + PointValue(1));
}

} // namespace

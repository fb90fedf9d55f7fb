/*
 * Exercises the timed schedules of a wave spawner: when waves come, their level, spawn limits,
 * skips, validation, saving and agreement between two worlds. Most tests adjust the shared
 * definition, create a barracks, drive its updates by hand through RunUntil and then read
 * SpawnState and Waves. Schedule counts and first due times are set before the barracks is
 * created, because its state holds the first due time from the start; conditions and limits can
 * still be changed later. The tests with two worlds run whole ticks instead, in which the world
 * updates its spawners itself.
 */
#include "Game/Entity/Unit/UnitWaveSpawner.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldPointGroups.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScheduledQuest.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The shipped barracks with its first schedule only, which sends the shipped wave at 30 s and
// every 30 s after, in the open middle of the shipped map. A test may change the schedules; the
// shipped ones are put back.
class UnitWaveSpawnerTest : public HighmoorMatch
{
protected:
    UnitWaveSpawnerTest()
    {
        // The full list has to be copied before the loop trims it, as the destructor and some
        // tests restore from this copy.
        kept = Def().waveDefs;
        while (Def().waveDefs.Count() > 1)
            Def().waveDefs.PopBack();
    }
    ~UnitWaveSpawnerTest() override
    {
        // Def() is shared by spawners in any world and outlives the test, so trimmed or altered
        // schedules would otherwise carry over into the next one.
        Def().waveDefs = kept;
        TeardownWorlds();
    }

    static Entity* Proxy()
    {
        EntityDefId id;
        id.SetName("Barracks_Highmoor");
        return id.GetProxyUnit();
    }
    // Returns a reference into the shared definition, so one change here acts on the barracks of
    // both worlds, including those already created.
    static UnitWaveSpawnerDef& Def() { return Proxy()->IUnit()->Def()->waveSpawner; }
    static UnitWaveSpawnerWaveDef& Schedule(int32_t index) { return Def().waveDefs[index]; }

    static UnitWaveSpawner& Of(Entity* spawner) { return spawner->IUnit()->waveSpawner; }

    Entity* Spawner(World& target) { return CreateUnit(target, "Barracks_Highmoor", 0, 95.0f, 25.0f); }

    // One spawner update at the tick of that time, inside the tick's simulation.
    static void UpdateAt(World& target, Entity* spawner, int32_t tick)
    {
        // The tick has to be set first because the update judges due times by the world's time.
        // There are 100 ticks to a second, so tick 3000 is 30 s.
        target.SetTick(tick);
        RunAsSimulation(target, [&] { Of(spawner).Update(); });
    }

    // The spawner's updates every 50 ticks from tick 0 to the time; the times at which waves came.
    static std::vector<float> RunUntil(World& target, Entity* spawner, float seconds, int32_t fromTick = 0)
    {
        std::vector<float> spawnTimes;
        // The end is inclusive: 95 s runs up to and including tick 9500. Steps of 50 ticks are
        // half a second, so a due time at a whole or half second is met exactly.
        for (int32_t tick = fromTick; tick <= static_cast<int32_t>(seconds * 100.0f); tick += 50)
        {
            // Spawning is detected by a changed wave count, so two schedules that spawn in the
            // same update give one entry. It also relies on waves staying alive, since a removed
            // wave would change the count too.
            const int32_t before = Of(spawner).Waves().Count();
            UpdateAt(target, spawner, tick);
            if (Of(spawner).Waves().Count() != before)
                spawnTimes.push_back(Of(spawner).LastWaveSpawnTime());
        }
        return spawnTimes;
    }

    FixedVector<UnitWaveSpawnerWaveDef, UnitWaveSpawnerDef::kMaxWaveDefCount> kept;
};
} // namespace

TEST_F(UnitWaveSpawnerTest, ASpawnerSendsItsWaveAtThirtySixtyAndNinetySecondsEachALevelHigher)
{
    Entity* spawner = Spawner(world);
    // The first due time is in the state as soon as the spawner exists, before any update has run.
    EXPECT_EQ(Of(spawner).SpawnState(0).nextRespawnTime, 30.0f);
    EXPECT_EQ(RunUntil(world, spawner, 95.0f), (std::vector<float>{30.0f, 60.0f, 90.0f}));
    const UnitWaveSpawnState& state = Of(spawner).SpawnState(0);
    EXPECT_EQ(state.attemptedSpawnCount, 3);
    EXPECT_EQ(state.actualSpawnCount, 3);
    // Each due time adds one period to the last: 30, 60, 90, and so 120 is the next after the run
    // ends at 95 s.
    EXPECT_EQ(state.nextRespawnTime, 120.0f);
    // The list keeps spawn order, so the level can be counted along with it: 0 for the wave at 30
    // s, 1 at 60 s and 2 at 90 s.
    int32_t level = 0;
    for (auto i = Of(spawner).Waves().Begin(); i != Of(spawner).Waves().End(); ++i, ++level)
    {
        const IUnit& wave = *(*i)->IUnit();
        EXPECT_EQ(wave.experience.Level(), level);
        EXPECT_EQ(wave.ownership.TeamIndex(), 0);
        EXPECT_EQ(wave.wave.WaveSpawner(), spawner);
        EXPECT_EQ(wave.wave.Units().Count(), 5);
    }
    EXPECT_EQ(Of(spawner).TotalSpawnCount(), 3);
}

TEST_F(UnitWaveSpawnerTest, TheShippedBarracksAddsASiegeMinionFromTheSecondMinuteOn)
{
    // Brings back all three schedules, and must come before the spawner is created so that its
    // state covers them.
    Def().waveDefs = kept;
    Entity* spawner = Spawner(world);
    RunUntil(world, spawner, 120.0f);
    std::vector<std::string> leaders;
    for (auto i = Of(spawner).Waves().Begin(); i != Of(spawner).Waves().End(); ++i)
        leaders.push_back((*i)->IUnit()->wave.Units().First()->Def()->entityDefId.GetName());
    // The formation comes at 30, 60, 90 and 120 s and the siege wave at 120 s, which makes five.
    // At 120 s both are due in one update, and the earlier schedule's wave is listed first.
    EXPECT_EQ(leaders, (Strings{"Minion_Fenguard", "Minion_Fenguard", "Minion_Fenguard", "Minion_Fenguard",
                                "Minion_Mirebreaker"}));
    // The siege schedule was first due at 120 s and repeats after 90 s, hence 210 s.
    EXPECT_EQ(Of(spawner).SpawnState(1).nextRespawnTime, 210.0f);
}

TEST_F(UnitWaveSpawnerTest, ALatePassSpawnsOnceAndCatchesUpInWholePeriods)
{
    Entity* spawner = Spawner(world);
    world.GetDebugWorldState().disableWaves = true;
    EXPECT_TRUE(RunUntil(world, spawner, 94.5f).empty());
    // While waves are disabled the due time is left alone instead of moving on, so the schedule is
    // overdue once they are enabled again.
    EXPECT_EQ(Of(spawner).SpawnState(0).nextRespawnTime, 30.0f);
    world.GetDebugWorldState().disableWaves = false;
    // Starting at tick 9500 and ending at 95 s gives exactly one update.
    EXPECT_EQ(RunUntil(world, spawner, 95.0f, 9500), std::vector<float>{95.0f});
    EXPECT_EQ(Of(spawner).SpawnState(0).attemptedSpawnCount, 1);
    // The due time moves from 30 in steps of 30 until it is past 95, which gives 120. The times at
    // 60 and 90 are passed over without a wave or an attempt.
    EXPECT_EQ(Of(spawner).SpawnState(0).nextRespawnTime, 120.0f);
}

TEST_F(UnitWaveSpawnerTest, ACatchUpOfTooManyPeriodsOrOfNoneEndsInsideTheUpdate)
{
    struct Case
    {
        float respawnTime;
        std::vector<float> spawnTimes;
        float nextRespawnTime;
    };
    // A period below the float step of the due time never moves it; one far behind would take
    // thousands of periods: both restart from the update's time.
    const Case cases[] = {
        {1.0e-30f, {30.0f}, FLT_MAX},
        {0.001f, {30.0f, 30.5f, 31.0f}, 31.0f + 0.001f},
    };
    // With 1.0e-30f, adding the period to 30.0f still gives 30.0f, so no later due time can be
    // reached and FLT_MAX ends the schedule after one wave. With 0.001f the schedule is due again
    // at each half-second update, and the last one, at 31 s, leaves 31.001.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.respawnTime);
        Schedule(0).respawnTime = c.respawnTime;
        // Each case gets its own spawner. Those of earlier cases stay in the world but are not
        // updated, as RunUntil drives just the one it is given.
        Entity* spawner = Spawner(world);
        EXPECT_EQ(RunUntil(world, spawner, 31.0f), c.spawnTimes);
        EXPECT_EQ(Of(spawner).SpawnState(0).nextRespawnTime, c.nextRespawnTime);
    }
}

TEST_F(UnitWaveSpawnerTest, ADueTimeWhoseConditionsFailIsCountedAndRaisesTheNextWavesLevel)
{
    Entity* spawner = Spawner(world);
    // With neither day nor night allowed, the condition fails whatever the time of day. The flags
    // are changed after the spawner exists and still count, because they are read when a wave is
    // due.
    Schedule(0).canSpawnDuringDay = false;
    Schedule(0).canSpawnDuringNight = false;
    EXPECT_TRUE(RunUntil(world, spawner, 30.0f).empty());
    EXPECT_EQ(Of(spawner).SpawnState(0).attemptedSpawnCount, 1);
    EXPECT_EQ(Of(spawner).SpawnState(0).actualSpawnCount, 0);
    EXPECT_EQ(Of(spawner).SpawnState(0).nextRespawnTime, 60.0f);
    Schedule(0).canSpawnDuringDay = true;
    Schedule(0).canSpawnDuringNight = true;
    // Continues at 30.5 s, one step after the previous run, so the update at 30 s is not repeated.
    EXPECT_EQ(RunUntil(world, spawner, 60.0f, 3050), std::vector<float>{60.0f});
    // The level follows attempts, not waves sent: the failed attempt at 30 s makes the first real
    // wave level 1.
    EXPECT_EQ((*Of(spawner).Waves().Begin())->IUnit()->experience.Level(), 1);
}

TEST_F(UnitWaveSpawnerTest, WavesOfALongMatchStayAtTheLastLevel)
{
    // One below the limit, so the second wave reaches the last level and the third would pass it
    // if the level were not held there.
    Schedule(0).startingLevel = UnitExperience::kMaxLevel - 1;
    Entity* spawner = Spawner(world);
    OutputCapture capture;
    RunUntil(world, spawner, 90.0f);
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
    std::vector<int32_t> levels;
    for (auto i = Of(spawner).Waves().Begin(); i != Of(spawner).Waves().End(); ++i)
        levels.push_back((*i)->IUnit()->experience.Level());
    EXPECT_EQ(levels, (std::vector<int32_t>{UnitExperience::kMaxLevel - 1, UnitExperience::kMaxLevel,
                                            UnitExperience::kMaxLevel}));
}

TEST_F(UnitWaveSpawnerTest, FastStartSendsTheEarliestScheduleAtTheFirstUpdate)
{
    Def().waveDefs.PushBack(Schedule(0));
    // The copied schedule differs from the first in its start alone, which makes it the earliest
    // at 12 s.
    Schedule(1).initialSpawnTime = 12.0f;
    Entity* spawner = Spawner(world);
    world.GetDebugWorldState().fastStartWaves = true;
    UpdateAt(world, spawner, 0);
    // Both schedules move 12 s earlier: only the one first due at 12 s is due at once.
    EXPECT_EQ(Of(spawner).Waves().Count(), 1);
    EXPECT_EQ(Of(spawner).SpawnState(1).actualSpawnCount, 1);
    // The stored due time keeps the unshifted scale: 12 + 30 = 42, not 0 + 30.
    EXPECT_EQ(Of(spawner).SpawnState(1).nextRespawnTime, 42.0f);
    // Moved 12 s earlier, the first schedule is due at 30 - 12 = 18 s, so the update at tick 0
    // does not even count an attempt.
    EXPECT_EQ(Of(spawner).SpawnState(0).attemptedSpawnCount, 0);
}

TEST_F(UnitWaveSpawnerTest, ASpawnLimitStopsTheScheduleAndTheStatisticsCountIt)
{
    Def().waveDefs.PushBack(Schedule(0));
    Schedule(0).maxSpawnCount = 2;
    // A limit of 0 means no limit, yet it adds nothing to the total: the maximum below is 2, from
    // the first schedule alone.
    Schedule(1).maxSpawnCount = 0;
    Entity* spawner = Spawner(world);
    EXPECT_EQ(Of(spawner).TotalMaxSpawnCount(), 2);
    EXPECT_EQ(Of(spawner).RemainingSpawnCount(), 2);
    RunUntil(world, spawner, 90.0f);
    // Three due times each: the limited schedule spawned twice, the unlimited one three times.
    EXPECT_EQ(Of(spawner).SpawnState(0).actualSpawnCount, 2);
    // Due times go on being counted after the limit is reached, so attempts run ahead of actual
    // spawns.
    EXPECT_EQ(Of(spawner).SpawnState(0).attemptedSpawnCount, 3);
    EXPECT_EQ(Of(spawner).SpawnState(1).actualSpawnCount, 3);
    EXPECT_EQ(Of(spawner).TotalSpawnCount(), 5);
    // Five waves came against a counted maximum of 2, and the remainder is 0 rather than a
    // negative number.
    EXPECT_EQ(Of(spawner).RemainingSpawnCount(), 0);
    // Only the unlimited schedule may still spawn.
    EXPECT_EQ(Of(spawner).NextSpawnTime(), 120.0f);
    Schedule(1).maxSpawnCount = 3;
    // With a limit of 3 and three waves sent, both schedules are used up, and -1 says that no
    // spawn is to come.
    EXPECT_EQ(Of(spawner).NextSpawnTime(), -1.0f);
    // Unlike 0, a limit of -1 makes the whole total and the remainder read -1.
    Schedule(1).maxSpawnCount = -1;
    EXPECT_EQ(Of(spawner).TotalMaxSpawnCount(), -1);
    EXPECT_EQ(Of(spawner).RemainingSpawnCount(), -1);
}

TEST_F(UnitWaveSpawnerTest, ANonPositiveRespawnTimeIsReportedAndTheScheduleIsDueOnlyOnce)
{
    Schedule(0).respawnTime = 0.0f;
    {
        OutputCapture capture;
        // Validation rejects the definition but does not change it, so the spawner below still
        // runs with a period of zero.
        EXPECT_FALSE(Def().Validate("Barracks_Highmoor"));
        EXPECT_EQ(capture.Errors().size(), 1u);
        EXPECT_NE(capture.Errors()[0].find("Barracks_Highmoor has wave Wave_Fen with respawn time <= 0"),
                  std::string::npos);
    }
    Entity* spawner = Spawner(world);
    EXPECT_EQ(RunUntil(world, spawner, 120.0f), std::vector<float>{30.0f});
    EXPECT_EQ(Of(spawner).SpawnState(0).attemptedSpawnCount, 1);
    // A schedule without a further due time gives FLT_MAX, whereas one that has reached its limit
    // gives -1.
    EXPECT_EQ(Of(spawner).NextSpawnTime(), FLT_MAX);
}

TEST_F(UnitWaveSpawnerTest, TheSchedulesAreValidatedInTheirTerms)
{
    // Each case makes one change to a valid schedule. A null error means the result must still be
    // valid. The lambdas capture nothing, which is what lets them be stored as plain function
    // pointers.
    struct Case
    {
        const char* label;
        void (*change)(UnitWaveSpawnerWaveDef&);
        const char* error;
    };
    const Case cases[] = {
        {"the shipped schedule", [](UnitWaveSpawnerWaveDef&) {}, nullptr},
        {"a unit that is no wave", [](UnitWaveSpawnerWaveDef& wave) { wave.waveDefId.SetName("Minion_Fenguard"); },
         "Barracks_Highmoor specifies Minion_Fenguard but it is not a wave."},
        {"a negative level", [](UnitWaveSpawnerWaveDef& wave) { wave.startingLevel = -1; },
         "Barracks_Highmoor has wave Wave_Fen invalid startingLevel"},
        {"a skip count without a quest", [](UnitWaveSpawnerWaveDef& wave) { wave.skipSpawnCount = 1; },
         "Barracks_Highmoor has wave Wave_Fen with invalid skipSpawn parameters"},
        {"a quest without a skip count",
         [](UnitWaveSpawnerWaveDef& wave) { wave.skipSpawnWhenThisQuestWon = QuestType::KillDragon; },
         "Barracks_Highmoor has wave Wave_Fen with invalid skipSpawn parameters"},
        {"a quest with a skip count",
         [](UnitWaveSpawnerWaveDef& wave) {
             wave.skipSpawnWhenThisQuestWon = QuestType::KillDragon;
             wave.skipSpawnCount = 2;
         },
         nullptr},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        // A local definition is validated, so the shared one stays untouched and the restored
        // state does not depend on these changes.
        UnitWaveSpawnerDef def;
        def.isWaveSpawner = true;
        def.waveDefs.PushBack(kept[0]);
        each.change(def.waveDefs[0]);
        OutputCapture capture;
        EXPECT_EQ(def.Validate("Barracks_Highmoor"), each.error == nullptr);
        if (each.error == nullptr)
            EXPECT_TRUE(capture.Errors().empty());
        else
        {
            // Exactly one error is required, so a single wrong field must not set off other
            // complaints. The ASSERT also guards the index below.
            ASSERT_EQ(capture.Errors().size(), 1u);
            EXPECT_NE(capture.Errors()[0].find(each.error), std::string::npos) << capture.Errors()[0];
        }
    }
}

TEST_F(UnitWaveSpawnerTest, TheDefinitionRoundTripsAndTheShippedOneIsWhatItSays)
{
    ASSERT_TRUE(Def().isWaveSpawner);
    // The shipped schedules: the formation every 30 s, a siege minion every 90 s from 120 s, and
    // from 750 s a second siege minion every 90 s, at full level from its first.
    ASSERT_EQ(kept.Count(), 3);
    EXPECT_STREQ(kept[0].waveDefId.GetName(), "Wave_Fen");
    EXPECT_EQ(kept[0].respawnTime, 30.0f);
    EXPECT_STREQ(kept[1].waveDefId.GetName(), "Wave_FenSiege");
    EXPECT_EQ(kept[1].initialSpawnTime, 120.0f);
    EXPECT_EQ(kept[1].respawnTime, 90.0f);
    EXPECT_STREQ(kept[2].waveDefId.GetName(), "Wave_FenSiege");
    EXPECT_EQ(kept[2].initialSpawnTime, 750.0f);
    EXPECT_EQ(kept[2].respawnTime, 90.0f);
    EXPECT_EQ(kept[2].startingLevel, UnitExperience::kMaxLevel);
    UnitWaveSpawnerDef def;
    def.isWaveSpawner = true;
    def.waveDefs.PushBack(kept[0]);
    // Fields the shipped schedule may leave at their defaults are filled in, so that losing one on
    // the way would show in the comparison.
    def.waveDefs[0].canOnlySpawnWhenTheseQuestsWon.PushBack(QuestType::KillDragon);
    def.waveDefs[0].skipSpawnWhenThisQuestWon = QuestType::VIPEscort;
    def.waveDefs[0].skipSpawnCount = 2;
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string data = RoundTrip::Write(form, def);
        UnitWaveSpawnerDef read;
        EXPECT_TRUE(RoundTrip::Read(form, data, read).IsClean());
        // What was read is written again and compared as data, which covers each written field
        // without needing an equality operator on the definition.
        EXPECT_EQ(RoundTrip::Write(form, read), data);
    }
}

TEST_F(UnitWaveSpawnerTest, AStateOfAnotherScheduleCountOrOfDamagedCountsIsRefused)
{
    // The count is checked against a required 12, although this barracks has a single schedule, so
    // the size of the stored state does not follow the definition's schedule count.
    const std::string state = RoundTrip::Lines({"waveSpawnStateCount 11"});
    Entity* spawner = Spawner(world);
    OutputCapture capture;
    const RoundTrip::ReadResult refused = RoundTrip::Read(RoundTrip::Form::Text, state, Of(spawner));
    ASSERT_FALSE(refused.errors.empty());
    EXPECT_NE(refused.errors[0].find("waveSpawnStateCount does not have correct count. 11 specified but 12 required."),
              std::string::npos);

    // Counts the schedules' arithmetic cannot come from: read from outside, they refuse the state
    // (which a world then refuses whole) with the field named, and assert nothing.
    const struct
    {
        const char* name;
        int32_t attempted;
        int32_t actual;
        int32_t skipped;
        const char* error;
    } kDamaged[] = {
        {"a negative attempt count", -1, 0, 0, "attemptedSpawnCount is out of range"},
        {"more spawns than attempts", 2, 5, 0, "actualSpawnCount is out of range"},
        {"a negative skip count", 2, 1, -3, "skipSpawnCount is out of range"},
    };
    for (const auto& each : kDamaged)
    {
        SCOPED_TRACE(each.name);
        // Everything but the damaged count is plausible, so the one error expected must come from
        // that field. In the second case 5 spawns exceed 2 attempts.
        UnitWaveSpawnState written;
        written.nextRespawnTime = 60.0f;
        written.attemptedSpawnCount = each.attempted;
        written.actualSpawnCount = each.actual;
        written.skipSpawnCount = each.skipped;
        for (const RoundTrip::Form form : {RoundTrip::Form::Text, RoundTrip::Form::Binary})
        {
            UnitWaveSpawnState damaged;
            const RoundTrip::ReadResult read = RoundTrip::Read(form, RoundTrip::Write(form, written), damaged);
            // Bad input has to be reported as an error, not by an assert, as asserts are meant for
            // mistakes in the code itself.
            EXPECT_TRUE(read.asserts.empty()) << testing::PrintToString(read.asserts);
            ASSERT_EQ(read.errors.size(), 1u);
            EXPECT_NE(read.errors[0].find(each.error), std::string::npos) << read.errors[0];
        }
    }
}

TEST_F(UnitWaveSpawnerTest, AWorldWithWavesReadsBackWithEqualChecksums)
{
    Entity* spawner = Spawner(world);
    // Running to 60 s gives waves at 30 and 60 s, so the saved state holds a spawner with live
    // waves and members.
    RunUntil(world, spawner, 60.0f);
    ASSERT_EQ(Of(spawner).Waves().Count(), 2);
    for (RoundTrip::Form form : {RoundTrip::Form::TextFloatBits, RoundTrip::Form::Binary})
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string data = WriteWorldState(world, form);
        {
            OutputCapture capture;
            ASSERT_TRUE(other.LoadWorld("Highmoor_Open"));
        }
        EXPECT_TRUE(ReadWorldState(other, form, data, world));
        // The copy is looked up by the original's id, so reading a world state must keep entity
        // ids.
        const Entity* copy = other.Entities().FindEntity(spawner->GetId(), EntityType::Unit);
        ASSERT_NE(copy, nullptr);
        // The two worlds hold different entity objects, so their wave lists are compared by ids
        // and not by pointers.
        EXPECT_EQ(copy->IUnit()->waveSpawner.Waves().IdChecksum(), Of(spawner).Waves().IdChecksum());
        int32_t a = 0;
        int32_t b = 0;
        Of(spawner).GetChecksum(a);
        copy->IUnit()->waveSpawner.GetChecksum(b);
        EXPECT_EQ(a, b);
        EXPECT_TRUE(HaveEqualChecksums(world, other));
        OutputCapture capture;
        // The second world is emptied after each form, because the next pass loads the map into it
        // again.
        other.TeardownState();
        other.Teardown();
    }
}

TEST_F(UnitWaveSpawnerTest, TwoWorldsRunningTheirSpawnersKeepEqualChecksums)
{
    // Short times let three waves fit into the run. They are set once, before either spawner is
    // created, and apply to both worlds.
    Schedule(0).initialSpawnTime = 1.0f;
    Schedule(0).respawnTime = 2.0f;
    StartMatch(other);
    Entity* spawners[] = {Spawner(world), Spawner(other)};
    for (int32_t tick = 0; tick < 600; ++tick)
    {
        // Comparing after each tick stops the test at the first tick where the worlds differ,
        // close to the cause.
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    }
    // The world's own wave pass ran the spawners: waves came at 1, 3 and 5 s.
    for (Entity* spawner : spawners)
        EXPECT_EQ(Of(spawner).SpawnState(0).actualSpawnCount, 3);
}

namespace
{
// The skirmish on the shipped map, whose barracks feed the three lanes from either base.
class ShippedBarracksTest : public HighmoorMatch
{
protected:
    ShippedBarracksTest()
        : HighmoorMatch("Highmoor_Skirmish")
    {
    }

    // Finds a barracks through its team, which keeps one for each lane index, so the test needs no
    // positions or entity ids.
    static Entity* Barracks(World& target, int32_t teamIndex, int32_t laneIndex)
    {
        return target.Teams().GetTeam(teamIndex)->ITeam()->GetWaveSpawner(laneIndex);
    }
};
} // namespace

TEST_F(ShippedBarracksTest, EachSideSendsItsFormationDownItsOwnLaneAndTwoWorldsAgree)
{
    StartMatch(other, "Highmoor_Skirmish");
    // Set in both worlds, since a difference would break the comparison. Without it, 300 ticks, or
    // 3 s, would end long before the first wave at 30 s.
    for (World* each : {&world, &other})
        each->GetDebugWorldState().fastStartWaves = true;
    for (int32_t tick = 0; tick < 300; ++tick)
    {
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    }
    for (int32_t team : {0, 1})
    {
        for (int32_t laneIndex = 0; laneIndex < 3; ++laneIndex)
        {
            SCOPED_TRACE(testing::Message() << team << " " << laneIndex);
            // Looking at the first world is enough, because the loop above has already required
            // the second to agree after each tick.
            Entity* barracks = Barracks(world, team, laneIndex);
            ASSERT_NE(barracks, nullptr);
            ASSERT_EQ(barracks->IUnit()->waveSpawner.Waves().Count(), 1);
            const Entity* wave = *barracks->IUnit()->waveSpawner.Waves().Begin();
            ASSERT_EQ(wave->IUnit()->wave.Units().Count(), 5);
            // The expected lane comes from the barracks' own metadata, so each barracks is held to
            // its own lane.
            const char* lane = barracks->IUnit()->MetaData()->pointGroupName.GetBuffer();
            for (auto i = wave->IUnit()->wave.Units().Begin(); i != wave->IUnit()->wave.Units().End(); ++i)
            {
                const Entity* order = (*i)->IUnit()->orders.CurrentOrder();
                ASSERT_NE(order, nullptr);
                const OrderParams& params = order->IOrder()->Order()->OrderParams();
                EXPECT_EQ(params.orderType, OrderType::MoveOnPointGroup);
                EXPECT_EQ(params.pointGroupIndex, world.GetWorldPointGroups().FindGroupIndex(lane));
                // Members of both teams follow their group in its stored order, so the direction
                // comes from the group that the barracks names, not from a reverse flag.
                EXPECT_FALSE(params.reversePointGroupOrder);
            }
        }
    }
}

TEST_F(UnitWaveSpawnerTest, AQuestWonByItsSideSkipsExactlyTheCountOfDueSpawns)
{
    // The quest and the skip count are set together, as validation refuses either one alone.
    Schedule(0).skipSpawnWhenThisQuestWon = QuestType::TrollBridgeTreasure;
    Schedule(0).skipSpawnCount = 2;
    struct Case
    {
        const char* name;
        int32_t winningTeamIndex;
        std::vector<float> spawnTimes;
        int32_t skipped;
    };
    // The schedule is due at 30, 60, 90 and 120 s. When the spawner's team 0 has won, the first
    // two are skipped and waves come at 90 and 120 s; a win by team 1 or by nobody (-1) skips
    // nothing.
    const Case cases[] = {
        {"won by the spawner's side", 0, {90.0f, 120.0f}, 2},
        {"won by the other side", 1, {30.0f, 60.0f, 90.0f, 120.0f}, 0},
        {"not won", -1, {30.0f, 60.0f, 90.0f, 120.0f}, 0},
    };
    // One quest serves all cases. The winner is written straight into it below, so the quest
    // itself need not be played.
    Entity* quest = ScheduleOnlyQuest(world, "Quest_TrollBridge");
    ASSERT_NE(quest, nullptr);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        quest->IQuest()->winningTeamIndex = each.winningTeamIndex;
        // Each case has a spawner of its own, made at the start of the match.
        world.SetTick(0);
        // Created after the tick is back at 0 and with fresh counters, so skips used up in one
        // case do not reduce those of the next.
        Entity* spawner = Spawner(world);
        EXPECT_EQ(RunUntil(world, spawner, 125.0f), each.spawnTimes);
        const UnitWaveSpawnState& state = Of(spawner).SpawnState(0);
        // Skipped due times still count as attempts.
        EXPECT_EQ(state.attemptedSpawnCount, 4);
        // Counts the skips already used, which is how the spawner knows to stop after two and send
        // the wave due at 90 s.
        EXPECT_EQ(state.skipSpawnCount, each.skipped);
    }
}

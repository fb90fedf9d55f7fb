/*
 * Drives the death state of single units and checks what a death leaves behind: the dead flag and
 * type, the queue of dead units, the event log, the combat log, player statistics and the
 * checksum. MakeDead marks a unit dead at once and queues it, while the tests run a tick before
 * they read the combat log's deaths, the streaks or the release of the body. Tests about timing
 * move the clock with SetTick, which simulates nothing, and then call the death methods by hand.
 * The last test runs two worlds side by side to show that fights and deaths stay deterministic.
 */
#include "Game/Entity/Death/UnitDeath.h"

#include "Game/Entity/Damage/UnitCombatEvents.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Simulation/WorldSimulationSteps.h"
#include "Game/World/Statistic/WorldStatistics.h"
#include "Game/World/WorldConst.h"
#include "Support/ChecksumOf.h"
#include "Support/FenUnitWorld.h"
#include "Support/FightingSteps.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingCombat.h"
#include "Support/ScopedTempFolder.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Hears which dealers the buffs would be told of.
class RecordingCombatEvents : public UnitCombatEvents
{
public:
    // Registers itself as the one receiver of combat events for as long as it lives, and the
    // destructor leaves no receiver behind. Two of these must not overlap, because the end of
    // either would silence the other.
    RecordingCombatEvents() { SetUnitCombatEvents(this); }
    ~RecordingCombatEvents() override { SetUnitCombatEvents(nullptr); }
    // A copy would clear the registration in its destructor while the first recorder still counts
    // on it.
    RecordingCombatEvents(const RecordingCombatEvents&) = delete;
    RecordingCombatEvents& operator=(const RecordingCombatEvents&) = delete;

    void OnTargetDeathByCurrentSpawner(Entity& dealer, Entity&, const DamageInfo&, DeathType, Entity*, Entity*,
                                       bool) override
    {
        killers.push_back(&dealer);
    }
    // The dealer is a pointer here, not a reference as in the call above, so a null is recorded
    // like any other value.
    void OnCurrentSpawnerDeathWhenCannotDie(Entity&, Entity* dealer, const DamageInfo&, DeathType, Entity*,
                                            Entity*) override
    {
        wouldBeKillers.push_back(dealer);
    }
    void OnCurrentSpawnerDeath(Entity& unit, Entity*, const DamageInfo&, DeathType, Entity*, Entity*) override
    {
        deaths.push_back(&unit);
    }

    // One entry per call in call order, with repeats kept: the tests count on seeing the same
    // dealer twice.
    std::vector<Entity*> killers;
    std::vector<Entity*> wouldBeKillers;
    std::vector<Entity*> deaths;
};

class UnitDeathTest : public FenUnitWorld
{
protected:
    UnitDeathTest()
        : hero(CreateUnit("Hero_Marrowind", -1, 0))
        , minion(CreateUnit("Minion_Fenguard", -1, 1))
    {
    }

    // The reference points into the unit and must not be used once the world has released it.
    static UnitDeath& DeathOf(Entity* unit) { return unit->IUnit()->death; }

    // Both belong to the world. A test that lets a dead unit's visible time run out must keep its
    // id instead of this pointer.
    Entity* hero;
    Entity* minion;
};

TEST_F(UnitDeathTest, ASecondMakeDeadOnlyLogsAndTellsTheDealer)
{
    RecordingCombatEvents events;
    ScopedTempFolder folder;
    const std::string path = folder.Path() + "/events.log";
    {
        OutputCapture capture;
        ASSERT_TRUE(world.OpenEventLog(path.c_str(), false));
    }
    // A tick is a hundredth of a second, so tick 7 gives both the "[7]" in the log line and the
    // time of death 0.07.
    world.SetTick(7);
    const std::string line = "[7] Unit MakeDead { Unit:Minion_Fenguard:" + std::to_string(minion->GetId()) +
                             " , DeathType:NoHitPoints , DamageDealer:Hero_Marrowind:" + std::to_string(hero->GetId()) +
                             " , DDOwnerIndex:-1 , ProxyAbility:null}\n";
    DeathOf(minion).MakeDead(DeathType::NoHitPoints, hero, -1, DamageInfo(), nullptr, nullptr);
    // The repeated call writes the log line and tells the dealer again, but must not queue the
    // unit twice: the count of dead units below stays 1.
    DeathOf(minion).MakeDead(DeathType::NoHitPoints, hero, -1, DamageInfo(), nullptr, nullptr);
    EXPECT_TRUE(DeathOf(minion).IsDead());
    EXPECT_EQ(DeathOf(minion).TimeOfDeath(), 0.07f);
    EXPECT_EQ(world.Simulation().DeadUnits().Count(), 1);
    EXPECT_EQ(events.killers, (std::vector<Entity*>{hero, hero}));
    {
        // The world writes the log, so it is torn down before the file is read back.
        OutputCapture capture;
        world.TeardownState();
        world.Teardown();
    }
    // Searching for the line doubled proves that both calls logged the same text with nothing in
    // between.
    EXPECT_NE(ReadWholeFile(path).find(line + line), std::string::npos) << ReadWholeFile(path);
}

TEST_F(UnitDeathTest, AUnitThatCannotDieCreditsItsFirstWouldBeKillerWhenMadeDeadAfterAll)
{
    RecordingCombatEvents events;
    RecordingCombatLog log(world);
    Entity* tower = CreateUnit("Tower_Highmoor", -1, 0);
    // With this trait MakeDead leaves the unit alive and reports the dealer as a would-be killer.
    minion->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotDie);
    DamageInfo blow;
    blow.damageType = DamageType::Magic;
    DeathOf(minion).MakeDead(DeathType::NoHitPoints, hero, -1, blow, nullptr, nullptr);
    DeathOf(minion).MakeDead(DeathType::NoHitPoints, tower, -1, DamageInfo(), nullptr, nullptr);
    EXPECT_FALSE(DeathOf(minion).IsDead());
    // The tower struck second and does not replace the hero, although both attempts were reported.
    EXPECT_EQ(DeathOf(minion).OverrideDamageDealer(), hero);
    EXPECT_EQ(events.wouldBeKillers, (std::vector<Entity*>{hero, tower}));

    // This call names no dealer, so the credit can come just from the one remembered above. The
    // hero therefore appears both as the killer told to the buffs and as the source in the combat
    // log.
    DeathOf(minion).MakeDeadByType(DeathType::MadeDeadByBuffOverrideCannotDie);
    EXPECT_TRUE(DeathOf(minion).IsDead());
    EXPECT_EQ(events.killers.back(), hero);
    // The log entry and the unit's own death event are read after a tick, since that is where the
    // queued death is processed.
    RunTick(world);
    const std::vector<WorldCombatLogEvent> deaths = log.OfKind(CombatLogEventKind::Death);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0]._source, hero);
    EXPECT_EQ(deaths[0]._deathType, DeathType::MadeDeadByBuffOverrideCannotDie);
    EXPECT_EQ(events.deaths, std::vector<Entity*>{minion});
}

TEST_F(UnitDeathTest, HeroKillsRaiseTheBestStreaksAndMultiKillOnce)
{
    // Seats a human with a hero of its own at the given index and team. The tests reach that hero
    // through the player's avatar, so the kills count for the player and not just for the unit.
    const auto heroPlayer = [this](int32_t playerIndex, int32_t teamIndex) {
        PlayerSlot seat;
        seat._coreState.teamIndex = teamIndex;
        SeatHuman(seat, "Seat");
        seat._heroState._heroDefId.SetName("Hero_Marrowind");
        World::RandModifiableScope simulating(world);
        return world.Entities().CreatePlayer(playerIndex, seat);
    };
    Entity* killer = heroPlayer(3, 1);
    Entity* first = heroPlayer(0, 0);
    Entity* second = heroPlayer(1, 0);
    Entity* killerHero = killer->IPlayer()->avatar.Hero();
    ASSERT_NE(killerHero, nullptr);
    world.SetTick(500);
    // Both victims die at tick 500 and wait in the same queue, so one tick processes two kills by
    // one player. That makes a kill streak of 2 and a multi-kill of 2.
    for (Entity* victim : {first, second})
    {
        World::RandModifiableScope simulating(world);
        DeathOf(victim->IPlayer()->avatar.Hero())
            .MakeDead(DeathType::NoHitPoints, killerHero, -1, DamageInfo(), nullptr, nullptr);
    }
    // The deaths are counted where the tick processes them.
    RunTick(world);
    const WorldStatistics& statistics = world.Statistics();
    EXPECT_EQ(killer->IPlayer()->avatar.KillStreak(), 2);
    EXPECT_EQ(statistics.GetPlayerValue(3, WorldStatisticType::LargestKillStreak), 2.0f);
    EXPECT_EQ(statistics.GetPlayerValue(3, WorldStatisticType::LargestHeroMultiKill), 2.0f);
    // The killer never died and the victims never killed, so the opposite statistic stays 0 on
    // either side.
    EXPECT_EQ(statistics.GetPlayerValue(3, WorldStatisticType::LargestDeathStreak), 0.0f);
    EXPECT_EQ(first->IPlayer()->avatar.DeathStreak(), 1);
    EXPECT_EQ(statistics.GetPlayerValue(0, WorldStatisticType::LargestDeathStreak), 1.0f);
    EXPECT_EQ(statistics.GetPlayerValue(1, WorldStatisticType::LargestDeathStreak), 1.0f);
    EXPECT_EQ(statistics.GetPlayerValue(0, WorldStatisticType::LargestKillStreak), 0.0f);
}

TEST_F(UnitDeathTest, ALifetimeOfFiveFromTimeTenEndsAtFifteen)
{
    // Tick 1000 is time 10, so a lifetime of 5 ends at time 15, which is tick 1500. At tick 1450
    // half a second of the five is left: 0.5 / 5 = 0.1.
    world.SetTick(1000);
    DeathOf(minion).SetLifetime(5.0f);
    world.SetTick(1450);
    // The lifetime is checked in this call. Moving the tick alone would never end it.
    DeathOf(minion).UpdatePostDeath();
    EXPECT_FALSE(DeathOf(minion).IsDead());
    EXPECT_NEAR(DeathOf(minion).GetLifetimeRemainingFraction(), 0.1f, 0.0001f);
    world.SetTick(1500);
    DeathOf(minion).UpdatePostDeath();
    EXPECT_TRUE(DeathOf(minion).IsDead());
    EXPECT_EQ(DeathOf(minion).GetDeathType(), DeathType::LifetimeExpired);
}

TEST_F(UnitDeathTest, TheBodyDissolvesOverTheLastPartOfItsVisibleTime)
{
    // With 3 seconds visible and 2 of them dissolving, the dissolve starts 1 second after death.
    // Death comes at tick 1000, so tick 1100 still gives 0, and tick 1200 is 1 second into the 2,
    // which gives 0.5.
    g_worldConst->render.deathDissolveTime = 2.0f;
    minion->IUnit()->Def()->death.timeVisibleAfterDeath = 3.0f;
    EXPECT_EQ(DeathOf(minion).GetDissolveFraction(), 0.0f);
    world.SetTick(1000);
    DeathOf(minion).MakeDeadByType(DeathType::WaveEmpty);
    world.SetTick(1100);
    EXPECT_EQ(DeathOf(minion).GetDissolveFraction(), 0.0f);
    world.SetTick(1200);
    EXPECT_EQ(DeathOf(minion).GetDissolveFraction(), 0.5f);
    // A hero waits for its respawn instead.
    DeathOf(hero).MakeDeadByType(DeathType::NoHitPoints);
    EXPECT_EQ(DeathOf(hero).GetDissolveFraction(), 0.0f);
    // The hero died on this very tick, so none of the 10 seconds has passed.
    EXPECT_EQ(DeathOf(hero).GetRespawnTimeRemaining(10.0f), 10.0f);
    // A minion does not wait for a respawn, so asking for its remaining time is misuse and
    // asserts. The capture begins here so that its list holds this one assert.
    OutputCapture capture;
    DeathOf(minion).GetRespawnTimeRemaining(1.0f);
    EXPECT_EQ(capture.Asserts(),
              std::vector<std::string>{"postDeathBehavior == UnitPostDeathBehavior::RespawnExternally"});
}

TEST_F(UnitDeathTest, ARespawnedHeroIsAliveWithFullHitPointsAndANewRewardShare)
{
    World::RandModifiableScope simulating(world);
    DeathOf(hero).MakeDeadByType(DeathType::NoHitPoints);
    // Emptied by hand so that the full hit points after the respawn prove a refill and not an
    // untouched value.
    hero->IUnit()->damage.SetCurrentHitPoints(0.0f, false);
    // Read before the respawn, which replaces it.
    const float share = DeathOf(hero).AssetRewardRangePercentage();
    world.SetTick(3000);
    DeathOf(hero).RespawnInPlace();
    EXPECT_FALSE(DeathOf(hero).IsDead());
    EXPECT_EQ(DeathOf(hero).GetDeathType(), DeathType::Invalid);
    EXPECT_EQ(hero->IUnit()->damage.CurrentHitPoints(), hero->IUnit()->damage.MaxHitPoints());
    EXPECT_NE(DeathOf(hero).AssetRewardRangePercentage(), share);
}

// The values are summed again only after a change marks their sum: each step changes some, and the
// checksum must follow (builds with assertions also check it against a fresh sum).
TEST_F(UnitDeathTest, TheChecksumFollowsEachChangeOfTheDeathState)
{
    World::RandModifiableScope simulating(world);
    UnitDeath& death = DeathOf(hero);
    struct Step
    {
        const char* name;
        std::function<void()> change;
    };
    // The steps build on each other: the respawn needs the death before it, and each starts from
    // the state the last one left.
    const Step steps[] = {
        {"lifetime", [&] { death.SetLifetime(30.0f); }},
        {"death", [&] { death.MakeDeadByType(DeathType::NoHitPoints); }},
        {"respawn",
         [&] {
             world.SetTick(world.GetTick() + 300);
             death.RespawnInPlace();
         }},
        {"post-death behaviour", [&] { death.SetPostDeathBehavior(UnitPostDeathBehavior::Invalid); }},
        {"asset reward range", [&] { death.InitAssetRewardRange(); }},
    };
    for (const Step& step : steps)
    {
        // Taking the checksum first leaves a fresh sum in place. A change that forgot to mark it
        // would then return this same value and fail under its step's name.
        const int32_t before = ChecksumOf(death);
        step.change();
        EXPECT_NE(ChecksumOf(death), before) << step.name;
    }
}

TEST_F(UnitDeathTest, AShippedMinionTakesDamageDiesAndIsReleasedAfterItsVisibleTime)
{
    RecordingCombatLog log(world);
    RunTick(world);
    {
        World::RandModifiableScope simulating(world);
        DamageInfo info;
        info.damageType = DamageType::Physical;
        PendingDamage hit;
        // Far more damage than the minion can take, so this single hit kills it. The unit is
        // already dead when the call returns, before any tick.
        hit.SetDamage(info, 5000.0f, world);
        hit.SetDealer(hero);
        minion->IUnit()->damage.ApplyDamageWithDodge(hit);
    }
    EXPECT_TRUE(DeathOf(minion).IsDead());
    // Kept because the entity is gone by the end of the loop and its pointer may no longer be
    // read.
    const int32_t id = minion->GetId();
    bool processed = false;
    // Stops when the id is no longer found, or after 400 ticks, which is 4 seconds, so that a body
    // that is never released fails the test instead of hanging it.
    for (int32_t i = 0; i < 400 && world.Entities().FindEntity(id, EntityType::Unit) != nullptr; ++i)
    {
        RunTick(world);
        // Latches once the queue of dead units is seen empty after a tick, which shows that the
        // death was processed and not just the entity removed.
        processed = processed || world.Simulation().DeadUnits().IsEmpty();
    }
    EXPECT_TRUE(processed);
    EXPECT_EQ(world.Entities().FindEntity(id, EntityType::Unit), nullptr);
    EXPECT_EQ(log.OfKind(CombatLogEventKind::Damage).size(), 1u);
    ASSERT_EQ(log.OfKind(CombatLogEventKind::Death).size(), 1u);
    EXPECT_EQ(log.OfKind(CombatLogEventKind::Death)[0]._source, hero);
    // The hero must not go on holding the damage it dealt to a unit that no longer exists.
    EXPECT_EQ(hero->IUnit()->damage.DealtPendingDamageCount(), 0);
}

TEST_F(UnitDeathTest, TwoWorldsWhereAHeroFightsMinionsKeepEqualChecksums)
{
    StartMatch(other, kSeed);
    FightingSteps steps;
    std::vector<int32_t> deadCounts;
    for (World* each : {&world, &other})
    {
        each->Simulation().SetSteps(&steps);
        // The fixture has already made this pair in the first world. The second gets them here,
        // before the two shared minions, so that both worlds create the same units in the same
        // order.
        if (each == &other)
        {
            CreateUnit(other, "Hero_Marrowind", -1, 0);
            CreateUnit(other, "Minion_Fenguard", -1, 1);
        }
        CreateUnit(*each, "Minion_Fenguard", -1, 1);
        CreateUnit(*each, "Minion_Reedslinger", -1, 1);
    }
    RecordingCombatLog log(world);
    for (int32_t tick = 0; tick < 400; ++tick)
    {
        RunTick(world);
        RunTick(other);
        // Comparing at ticks 0, 50 and so on up to 350 narrows down where the worlds part. The
        // check after the loop covers the last ticks.
        if (tick % 50 == 0)
        {
            ASSERT_TRUE(HaveEqualChecksums(world, other, FullParams())) << tick;
        }
    }
    EXPECT_TRUE(HaveEqualChecksums(world, other, FullParams()));
    // Equal checksums would prove little if nobody had fought, so the first world must have logged
    // both damage and a death.
    EXPECT_FALSE(log.OfKind(CombatLogEventKind::Damage).empty());
    EXPECT_FALSE(log.OfKind(CombatLogEventKind::Death).empty());
}
} // namespace

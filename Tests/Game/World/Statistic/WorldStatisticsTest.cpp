/*
 * Sends combat-log events and direct writes to the world statistics and checks the figures they
 * leave per seat, per team and as extremes. The fixture seats two opposing players, 3 and 7, each
 * with a hero. Damage and Death build an event and notify the world's combat log, which passes it
 * on to the statistics; Value then reads a figure back. Which hero belongs to a player comes from
 * the fake sources, so a test can take a hero away. Compound statistics are set up by changing the
 * shared constants before any figure is read.
 */
#include "Game/World/Statistic/WorldStatistics.h"

#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Stat = WorldStatisticType;

class WorldStatisticsTest : public FenUnitWorld
{
protected:
    WorldStatisticsTest()
    {
        sources.defence.baseMaxHitPoints = 500.0f;
        // Seat 3 goes to team 0 and seat 7 to team 1. The players come before the units, which
        // need them as owners.
        for (int32_t seat : {3, 7})
            players[seat] = AddPlayer(seat, seat == 3 ? 0 : 1);
        heroOf7 = CreateUnit("Hero_Marrowind", 7);
        heroOf3 = CreateUnit("Hero_Sedgeborn", 3);
        // Also counts as a created soldier of seat 3, so that figure starts at 1 in each test.
        minionOf3 = CreateUnit("Minion_Fenguard", 3);
        sources.heroes[players[7]] = heroOf7;
        sources.heroes[players[3]] = heroOf3;
    }

    WorldStatisticsConstData& Constants() { return systems.EntitySystems().Constants().worldStatistics; }
    WorldStatistics& Statistics() { return world.Statistics(); }
    float Value(int32_t player, Stat statistic) { return Statistics().GetPlayerValue(player, statistic); }

    // The event points to the local damage info, which lives until the call ends; the listeners
    // are done with it by then.
    void Damage(Entity* target, Entity* dealer, DamageType type, float amount)
    {
        DamageInfo info;
        info.damageType = type;
        WorldCombatLogEvent event(CombatLogEventKind::Damage, target);
        event._source = dealer;
        event._damageInfo = &info;
        event._damageDealt = amount;
        // Without this flag the statistics pass over the event.
        event._countsForStatistics = true;
        world.CombatLog().Notify(event);
    }

    // A killer player can be given without a killing unit, and the kill is then credited to that
    // player.
    void Death(Entity* target, Entity* killer, DeathType type, Entity* killerPlayer = nullptr)
    {
        WorldCombatLogEvent event(CombatLogEventKind::Death, target);
        event._source = killer;
        event._sourcePlayer = killerPlayer;
        event._deathType = type;
        event._countsForStatistics = true;
        world.CombatLog().Notify(event);
    }

    // Replaces the list of sub statistics; one with entries is from then on a sum and can no
    // longer be written.
    void MakeCompound(Stat statistic, std::initializer_list<Stat> subs)
    {
        auto& list = Constants().statistics[static_cast<int32_t>(statistic)].subStatistic;
        list.Clear();
        for (Stat sub : subs)
            list.PushBack(sub);
    }

    FakeUnitAttributeSources sources;
    // Indexed by seat, so entries other than 3 and 7 stay null.
    Entity* players[16] = {};
    Entity* heroOf7 = nullptr;
    Entity* heroOf3 = nullptr;
    Entity* minionOf3 = nullptr;
};

TEST_F(WorldStatisticsTest, AreTheFirstListenerOfTheCombatLog)
{
    World fresh("Fresh");
    // The count is 1 before anyone else has registered, so the statistics hear of an event ahead
    // of later listeners.
    EXPECT_EQ(fresh.CombatLog().CallbackCount(), 1);
}

TEST_F(WorldStatisticsTest, ACompoundStatisticIsTheSumOfItsSubStatisticsAndIsNeverWritten)
{
    MakeCompound(Stat::DamageDone, {Stat::DamageDoneFromPhysical, Stat::DamageDoneFromMagic, Stat::DamageDoneFromPure});
    Damage(heroOf7, heroOf3, DamageType::Physical, 10.0f);
    Damage(heroOf7, heroOf3, DamageType::Magic, 20.0f);
    // The damage events write to the columns by type, and the compound is added up from them: 10 +
    // 20 + 0 = 30.
    EXPECT_EQ(Value(3, Stat::DamageDone), 30.0f);
    EXPECT_EQ(Statistics().GetMaximum(Stat::DamageDone), 30.0f);

    OutputCapture capture;
    Statistics().AddToPlayer(Stat::DamageDone, 3, 5.0f);
    Statistics().SetPlayerValue(Stat::DamageDone, 3, 5.0f);
    // One assert for each of the two refused writes, and the sum below is still 30.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>(2, "!statisticData->IsCompoundStat()")));
    EXPECT_EQ(Value(3, Stat::DamageDone), 30.0f);
}

TEST_F(WorldStatisticsTest, AMinionHittingAHeroCountsForBothOwnersButNotAsHeroDamageTaken)
{
    // The figures go to the owners of the two units. The columns for damage done to heroes look at
    // the target, those for damage taken from heroes at the dealer, so a minion's hit fills the
    // first and not the second.
    Damage(heroOf7, minionOf3, DamageType::Physical, 50.0f);
    EXPECT_EQ(Value(7, Stat::DamageTakenFromPhysical), 50.0f);
    EXPECT_EQ(Value(7, Stat::DamageTakenFromHeroesFromPhysical), 0.0f);
    EXPECT_EQ(Value(3, Stat::DamageDoneFromPhysical), 50.0f);
    EXPECT_EQ(Value(3, Stat::DamageDoneToHeroesFromPhysical), 50.0f);

    // A hero hitting a hero with pure damage fills all four columns of its type.
    Damage(heroOf3, heroOf7, DamageType::Pure, 4.0f);
    EXPECT_EQ(Value(3, Stat::DamageTakenFromPure), 4.0f);
    EXPECT_EQ(Value(3, Stat::DamageTakenFromHeroesFromPure), 4.0f);
    EXPECT_EQ(Value(7, Stat::DamageDoneFromPure), 4.0f);
    EXPECT_EQ(Value(7, Stat::DamageDoneToHeroesFromPure), 4.0f);
}

TEST_F(WorldStatisticsTest, SelfInflictedDamageAndEventsThatDoNotCountLeaveEveryFigure)
{
    int32_t before = 0;
    // The checksum covers the figures as a whole, so one comparison shows that none of them moved.
    Statistics().GetChecksum(before);
    {
        OutputCapture capture;
        Damage(heroOf7, heroOf3, DamageType::SelfInflicted, 10.0f);
        EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"DamageType::SelfInflicted is currently not handled by "
                                                              "stats. Was PendingDamage built up properly?"}));
    }
    DamageInfo info;
    info.damageType = DamageType::Physical;
    // Built by hand, as the helper would set the flag. Type, dealer and amount would otherwise
    // count.
    WorldCombatLogEvent uncounted(CombatLogEventKind::Damage, heroOf7);
    uncounted._source = heroOf3;
    uncounted._damageInfo = &info;
    uncounted._damageDealt = 10.0f;
    world.CombatLog().Notify(uncounted);
    // A unit whose lifetime ran out is no kill, even with a killer named.
    Death(heroOf7, heroOf3, DeathType::LifetimeExpired);
    int32_t after = 0;
    Statistics().GetChecksum(after);
    EXPECT_EQ(after, before);
}

TEST_F(WorldStatisticsTest, HealsCountForTheHealerAndTheHealedHero)
{
    WorldCombatLogEvent heal(CombatLogEventKind::Heal, heroOf7);
    heal._source = minionOf3;
    heal._healAmount = 30.0f;
    // Counted in a column of its own: HealingDone stays at 30 and does not become 42.
    heal._overHealAmount = 12.0f;
    heal._countsForStatistics = true;
    world.CombatLog().Notify(heal);
    EXPECT_EQ(Value(7, Stat::HealingReceived), 30.0f);
    EXPECT_EQ(Value(3, Stat::HealingDone), 30.0f);
    EXPECT_EQ(Value(3, Stat::OverHealDone), 12.0f);
}

TEST_F(WorldStatisticsTest, ADeathCountsAsTheKindOfTheDeadUnitForTheKiller)
{
    // The two units share a type and differ in ownership: without player or team a unit counts as
    // a creep, with a team alone as a wave minion.
    Entity* creep = CreateUnit("Minion_Reedslinger");
    Entity* waveMinion = CreateUnit("Minion_Reedslinger", -1, 1);
    Entity* petWithoutHero = CreateUnit("Minion_Fenguard", 7);
    // With no hero for seat 7, the death of its pet still counts for the owner, but the killer
    // gets no pet kill.
    sources.heroes.erase(players[7]);
    Death(creep, heroOf3, DeathType::NoHitPoints);
    Death(waveMinion, heroOf3, DeathType::MadeDeadByBuff);
    Death(petWithoutHero, heroOf3, DeathType::NoHitPoints);
    // There is no killing unit here, so the kill goes to player 7. The owner of this pet has a
    // hero, which makes it count.
    Death(minionOf3, nullptr, DeathType::NoHitPoints, players[7]);
    EXPECT_EQ(Value(3, Stat::CreepKills), 1.0f);
    EXPECT_EQ(Value(3, Stat::WaveMinionKills), 1.0f);
    EXPECT_EQ(Value(3, Stat::PetKills), 0.0f);
    EXPECT_EQ(Value(7, Stat::PetDeaths), 1.0f);
    EXPECT_EQ(Value(7, Stat::PetKills), 1.0f);
    EXPECT_EQ(Value(3, Stat::PetDeaths), 1.0f);

    // The hero is put back before its own death is reported.
    sources.heroes[players[7]] = heroOf7;
    Death(heroOf7, heroOf3, DeathType::MadeDeadByBuffOverrideCannotDie);
    EXPECT_EQ(Value(3, Stat::HeroKills), 1.0f);
    EXPECT_EQ(Value(7, Stat::HeroDeaths), 1.0f);
    Entity* team = world.Teams().GetTeam(0);
    // Seat 3 is the player of team 0, so its one hero kill is the team's total.
    EXPECT_EQ(Statistics().TeamHeroKills(*team), 1.0f);
}

TEST_F(WorldStatisticsTest, ExtremesFollowThePlayersAndRaisingToTheSameValueChangesNothing)
{
    Statistics().AddToPlayer(Stat::HeroKills, 3, 2.0f);
    Statistics().AddToPlayer(Stat::HeroKills, 7, 5.0f);
    // Stays 0 and does not become 2, the smaller of the two players' figures.
    EXPECT_EQ(Statistics().GetMinimum(Stat::HeroKills), 0.0f);
    EXPECT_EQ(Statistics().GetMaximum(Stat::HeroKills), 5.0f);

    Statistics().RaisePlayerValue(Stat::LargestKillStreak, 3, 4.0f);
    int32_t before = 0;
    Statistics().GetChecksum(before);
    // Neither 4 again nor the lower 3 raises the value, so the checksum stays the same.
    Statistics().RaisePlayerValue(Stat::LargestKillStreak, 3, 4.0f);
    Statistics().RaisePlayerValue(Stat::LargestKillStreak, 3, 3.0f);
    int32_t after = 0;
    Statistics().GetChecksum(after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(Value(3, Stat::LargestKillStreak), 4.0f);

    // A set below zero lowers the minimum; an index outside the seats writes nothing.
    Statistics().SetPlayerValue(Stat::LargestDeathStreak, 3, -1.0f);
    EXPECT_EQ(Statistics().GetMinimum(Stat::LargestDeathStreak), -1.0f);
    OutputCapture capture;
    // The seats run from 0 to 15, so 16 is just past the end.
    Statistics().AddToPlayer(Stat::HeroKills, 16, 1.0f);
    // Reading outside the seats gives 0 and asserts as well, which makes two asserts with the
    // write above.
    EXPECT_EQ(Value(-1, Stat::HeroKills), 0.0f);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>(2, "valuesPerPlayer.IsIndexValid(playerIndex)")));
}

TEST_F(WorldStatisticsTest, UnitsCreatedForAPlayerCountAsSoldiersAndWards)
{
    // From the fixture's minion alone; the heroes created for the players are not soldiers.
    EXPECT_EQ(Value(3, Stat::SoldierCreations), 1.0f);
    CreateUnit("Minion_Fenguard", 3);
    // Belongs to team 0 but to no player, so no seat's figure moves.
    CreateUnit("Minion_Fenguard", -1, 0);
    EXPECT_EQ(Value(3, Stat::SoldierCreations), 2.0f);
}

TEST_F(WorldStatisticsTest, TheFiguresGoWithTheWorldStateAndItsChecksumAndATeardownClearsThem)
{
    Statistics().AddToPlayer(Stat::QuestWins, 7, 1.0f);
    Statistics().AddToPlayer(Stat::GoldEarnedFromPassiveIncome, 3, 12.5f);
    // Made without a world, so the figures have to be readable on their own.
    WorldStatistics copy(nullptr);
    for (RoundTrip::Form form : {RoundTrip::Form::TextFloatBits, RoundTrip::Form::Binary})
    {
        // The same copy is read into twice. The second read has to replace the figures, as adding
        // would turn 12.5 into 25.
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, Statistics()), copy);
        EXPECT_TRUE(result.IsClean() && result.consumedAll) << RoundTrip::FormName(form);
        EXPECT_EQ(copy.GetPlayerValue(3, Stat::GoldEarnedFromPassiveIncome), 12.5f);
        EXPECT_EQ(copy.GetMaximum(Stat::QuestWins), 1.0f);
    }
    int32_t original = 0;
    int32_t read = 0;
    Statistics().GetChecksum(original);
    copy.GetChecksum(read);
    EXPECT_EQ(read, original);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, Statistics());
    EXPECT_EQ(text.rfind("playerValues\r\n\tplayerValues\r\n\t\tvalue ", 0), 0u) << text.substr(0, 80);

    // The figures are part of the systems share of the world's checksum, so one more quest win has
    // to change it.
    const uint32_t withFigures = world.CalculateChecksum(FullParams()).systems;
    Statistics().AddToPlayer(Stat::QuestWins, 7, 1.0f);
    EXPECT_NE(world.CalculateChecksum(FullParams()).systems, withFigures);
    {
        OutputCapture capture;
        world.TeardownState();
    }
    EXPECT_EQ(Value(7, Stat::QuestWins), 0.0f);
    // The maximum is checked as well as the value, since a teardown has to reset both.
    EXPECT_EQ(Statistics().GetMaximum(Stat::QuestWins), 0.0f);
}

TEST_F(WorldStatisticsTest, ValidationRefusesACycleAndAnInvalidSubStatistic)
{
    // NonHeroKills leads to MinionKills, which leads back to NonHeroKills. WardKills gets the
    // other fault, a sub statistic that is Invalid.
    MakeCompound(Stat::NonHeroKills, {Stat::MinionKills, Stat::WardKills});
    MakeCompound(Stat::MinionKills, {Stat::PetKills, Stat::NonHeroKills});
    MakeCompound(Stat::WardKills, {Stat::Invalid});
    {
        OutputCapture capture;
        Constants().Validate("worldStatistics.worldConst");
        EXPECT_EQ(capture.Errors(),
                  (std::vector<std::string>{
                      "Cannot have 'Invalid' as a sub statistic of a the compound world statistic: 'WardKills'. "
                      "Error Context: worldStatistics.worldConst",
                      "The compound world statistic 'MinionKills' leads back to itself through its sub statistic "
                      "'NonHeroKills'; the sub statistic is dropped. Error Context: worldStatistics.worldConst"}));
    }
    // Only the link that closes the circle is dropped; PetKills remains.
    EXPECT_EQ(Constants().statistics[static_cast<int32_t>(Stat::MinionKills)].subStatistic.Count(), 1);
    Statistics().AddToPlayer(Stat::PetKills, 3, 2.0f);
    // The 2 pet kills pass through MinionKills into NonHeroKills, while WardKills adds nothing.
    EXPECT_EQ(Value(3, Stat::NonHeroKills), 2.0f);

    // A cycle that reached the figures without validation stops at the depth bound.
    MakeCompound(Stat::MinionKills, {Stat::PetKills, Stat::NonHeroKills});
    OutputCapture capture;
    // The result does not matter: the call has to return at all, and to assert on the way.
    Value(3, Stat::NonHeroKills);
    EXPECT_FALSE(capture.Asserts().empty());
}
} // namespace

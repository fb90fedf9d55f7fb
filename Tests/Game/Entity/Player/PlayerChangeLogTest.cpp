/*
 * Checks how a player's log of changes is filled, trimmed, searched for assists, capped per world
 * and saved. Entries built by Change go into the log of the target's player, which sorts them into
 * an enemy list and an allied list with the latest addition first. The world clock, set with
 * SetTick at 100 ticks a second, drives the trims, while Assisting is given its time of death
 * directly. The two thresholds set by the fixture decide the cutoffs that the times in the tests
 * are chosen around.
 */
#include "Game/Entity/Player/PlayerChangeLog.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Seats 0 and 3 on team 0, seats 1, 2 and 4 on team 1, each with a hero.
class PlayerChangeLogTest : public FenUnitWorld
{
protected:
    PlayerChangeLogTest()
    {
        HeroConstData& hero = systems.EntitySystems().Constants().hero;
        // The assist window of 10 s is the longer of the two, so a trim in these tests cuts 10 s
        // back, not 4 s.
        hero.assistTimeThreshold = 10.0f;
        hero.deathSummaryHistoryThreshold = 4.0f;
        for (int32_t seat = 0; seat < 5; ++seat)
        {
            players[seat] = AddPlayer(seat, seat == 0 || seat == 3 ? 0 : 1);
            heroes[seat] = CreateUnit("Hero_Marrowind", seat);
        }
    }

    static PlayerChangeLog& LogOf(Entity* player) { return player->IPlayer()->changeLog; }

    // A change of type by seat's hero to the hero of target seat at time.
    PlayerChangeLogEntry Change(PlayerChangeType type, int32_t seat, int32_t targetSeat, float time) const
    {
        PlayerChangeLogEntry entry;
        entry.changeType = type;
        entry.sourceUnitId = heroes[seat]->GetId();
        entry.sourcePlayerIndex = seat;
        entry.sourceTeamIndex = players[seat]->IPlayer()->teamIndex;
        entry.targetUnitId = heroes[targetSeat]->GetId();
        entry.timeOfChange = time;
        entry.changeAmount = 10.0f;
        return entry;
    }
    // The entry goes to the log of the target's player, not to that of the player who made the
    // change: a heal by seat 2 on seat 1 lands in seat 1's log.
    void Record(PlayerChangeType type, int32_t seat, int32_t targetSeat, float time)
    {
        LogOf(players[targetSeat]).AddEntry(Change(type, seat, targetSeat, time));
    }

    // The (player, unit) pairs that assisted in killing seat 0's hero at time.
    std::vector<std::pair<int32_t, int32_t>> Assisting(const Entity* killerUnit, float time)
    {
        AssistingUnitDataList result(g_assistingUnitDataListNodeFactory);
        PlayerChangeLog::GetAssistingPlayersOfUnitKilled(*heroes[0], killerUnit, nullptr, time, result);
        // The pairs are copied in list order, with repeats kept, so the expectations also pin the
        // order in which assistants are reported.
        std::vector<std::pair<int32_t, int32_t>> pairs;
        for (AssistingUnitDataList::ConstIterator i = result.Begin(); i != result.End(); ++i)
            pairs.emplace_back(i->playerIndex, i->unitId);
        return pairs;
    }
    std::pair<int32_t, int32_t> Pair(int32_t seat) const { return {seat, heroes[seat]->GetId()}; }

    Entity* players[5] = {};
    Entity* heroes[5] = {};
};

TEST_F(PlayerChangeLogTest, ChangesGoToTheirSideAndAChangeFromTheWrongSideIsRefused)
{
    Record(PlayerChangeType::Damage, 1, 0, 1.0f);
    Record(PlayerChangeType::Debuff, 2, 0, 2.0f);
    Record(PlayerChangeType::Heal, 3, 0, 3.0f);
    // Seat 1 is an enemy of seat 0, but without a team index the heal is accepted as an allied
    // change. With its real index the same seat is refused further down.
    PlayerChangeLogEntry anonymousHeal = Change(PlayerChangeType::Heal, 1, 0, 4.0f);
    anonymousHeal.sourceTeamIndex = -1;
    LogOf(players[0]).AddEntry(anonymousHeal);
    EXPECT_EQ(LogOf(players[0]).EnemyChanges().Count(), 2);
    EXPECT_EQ(LogOf(players[0]).EnemyChanges().Begin()->timeOfChange, 2.0f);
    EXPECT_EQ(LogOf(players[0]).AlliedChanges().Count(), 2);

    OutputCapture capture;
    // Seat 3 shares seat 0's team, so its damage cannot be an enemy change, and a buff from seat 1
    // cannot be an allied one. Both are dropped with an error, and the counts stay at 2.
    Record(PlayerChangeType::Damage, 3, 0, 5.25f);
    Record(PlayerChangeType::Buff, 1, 0, 6.0f);
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{"new enemy PlayerChangeLogEntry has invalid sourceTeamIndex { "
                                        "sourceTeamIndex:0 , changeType:Damage , proxyAbilityUsed:NULL , "
                                        "proxySourceUnit:NULL , timeOfChange:5.25 }",
                                        "new allied PlayerChangeLogEntry has invalid sourceTeamIndex { "
                                        "sourceTeamIndex:1 , changeType:Buff , proxyAbilityUsed:NULL , "
                                        "proxySourceUnit:NULL , timeOfChange:6.00 }"}));
    EXPECT_EQ(LogOf(players[0]).EnemyChanges().Count(), 2);
    EXPECT_EQ(LogOf(players[0]).AlliedChanges().Count(), 2);
}

TEST_F(PlayerChangeLogTest, TheAssistWindowCountsWholeSecondsBackFromTheDeath)
{
    // The window opens at 25.7 - 10 = 15.7 s, cut down to 15. The hit at 14.9 s falls outside; the
    // one at 15.0 s lies exactly on the cutoff and still counts.
    Record(PlayerChangeType::Damage, 1, 0, 14.9f);
    Record(PlayerChangeType::Damage, 2, 0, 15.0f);
    EXPECT_EQ(Assisting(nullptr, 25.7f), (std::vector<std::pair<int32_t, int32_t>>{Pair(2)}));

    // The trim keeps the longer window, here the assist window, cut the same way.
    world.SetTick(2570);
    // Tick 2570 is 25.7 s, so the trim has the same cutoff of 15 s and keeps the entry that lies
    // on it.
    LogOf(players[0]).RemoveExpiredEntries();
    ASSERT_EQ(LogOf(players[0]).EnemyChanges().Count(), 1);
    EXPECT_EQ(LogOf(players[0]).EnemyChanges().Begin()->timeOfChange, 15.0f);
}

// Trims that follow one another: an entry that ages out later, one that comes in already older than the
// last cutoff, and old entries read from a saved state all go at the next trim.
TEST_F(PlayerChangeLogTest, EachTrimErasesWhatHasAgedOutSinceTheLast)
{
    PlayerChangeLog& log = LogOf(players[0]);
    Record(PlayerChangeType::Damage, 1, 0, 20.0f);
    Record(PlayerChangeType::Heal, 3, 0, 20.0f);
    // At 25 s the cutoff is 15 s, so both entries of 20 s stay.
    world.SetTick(2500);
    log.RemoveExpiredEntries();
    EXPECT_EQ(log.EnemyChanges().Count(), 1);
    EXPECT_EQ(log.AlliedChanges().Count(), 1);

    // Older than the cutoff of 15 s: the list's first entry now, so the trim takes the whole list.
    Record(PlayerChangeType::Damage, 2, 0, 12.0f);
    log.RemoveExpiredEntries();
    EXPECT_EQ(log.EnemyChanges().Count(), 0);
    EXPECT_EQ(log.AlliedChanges().Count(), 1);

    // At 31 s the cutoff moves to 21 s, which the heal of 20 s no longer meets.
    world.SetTick(3100);
    log.RemoveExpiredEntries();
    EXPECT_EQ(log.AlliedChanges().Count(), 0);

    PlayerChangeLog& other = LogOf(players[3]);
    // The entry of 30 s survives this trim. The clock then stands still, so the later trim of the
    // same log has an unchanged cutoff and must still notice the old entry that reading brings in.
    other.AddEntry(Change(PlayerChangeType::Damage, 1, 3, 30.0f));
    other.RemoveExpiredEntries();
    Record(PlayerChangeType::Damage, 2, 0, 5.0f);
    OutputCapture capture;
    RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, log), other);
    // Reading replaces the list: the entry of 30 s is gone and only the one of 5 s from the other
    // log is left.
    ASSERT_EQ(other.EnemyChanges().Count(), 1);
    other.RemoveExpiredEntries();
    EXPECT_EQ(other.EnemyChanges().Count(), 0);
}

TEST_F(PlayerChangeLogTest, HelpersOfTheDamagersAssistButHelpersOfTheVictimAndTheKillerDoNot)
{
    // Seat 1 hits twice, yet it is listed once among the damagers.
    Record(PlayerChangeType::Damage, 1, 0, 20.0f);
    Record(PlayerChangeType::Damage, 1, 0, 21.0f);
    Record(PlayerChangeType::Damage, 4, 0, 22.0f);
    Record(PlayerChangeType::Heal, 2, 1, 20.5f);
    Record(PlayerChangeType::Heal, 4, 1, 20.5f);
    Record(PlayerChangeType::Heal, 3, 0, 21.5f);
    // Seat 2 healed a damager and assists; seat 3 healed the victim and seat 4 killed.
    EXPECT_EQ(Assisting(heroes[4], 23.0f), (std::vector<std::pair<int32_t, int32_t>>{Pair(1), Pair(2)}));
    // With no killer to leave out, seat 4 appears twice, once for its own damage and once for
    // healing seat 1. A caller must therefore expect the same pair more than once.
    EXPECT_EQ(Assisting(nullptr, 23.0f),
              (std::vector<std::pair<int32_t, int32_t>>{Pair(4), Pair(1), Pair(4), Pair(2)}));
}

TEST_F(PlayerChangeLogTest, AWorldFlushesItsOwnOldestEntriesAtItsLimitWhateverTheOtherWorldHolds)
{
    StartMatch(other, kSeed);
    Entity* otherPlayer = AddPlayer(other, 0, 0);
    Entity* otherHero = CreateUnit(other, "Hero_Marrowind", 0);
    const int32_t half = PlayerChangeLog::kMaxEntriesPerWorld / 2;
    for (int32_t i = 0; i < PlayerChangeLog::kMaxEntriesPerWorld; ++i)
    {
        // The times run from 0 to half - 1 twice, once for each list. With a limit of 10, the
        // damage entries get 0 to 4 and so do the heals, so each list has an entry of time 0.
        const float time = static_cast<float>(i % half);
        if (i < half)
            Record(PlayerChangeType::Damage, 1, 0, time);
        else
            Record(PlayerChangeType::Heal, 3, 0, time);
    }
    // The first world is now full. Adding to the second world without any print shows that the
    // limit is counted for each world alone.
    PlayerChangeLogEntry entry = Change(PlayerChangeType::Damage, 1, 0, 0.0f);
    entry.targetUnitId = otherHero->GetId();
    OutputCapture capture;
    LogOf(otherPlayer).AddEntry(entry);
    EXPECT_EQ(LogOf(otherPlayer).EnemyChanges().Count(), 1);
    EXPECT_TRUE(capture.Prints().empty());

    // One entry too many for the full world: the damage of time 0 is flushed and this one takes
    // its place, so the enemy list still holds half.
    Record(PlayerChangeType::Damage, 2, 0, 99999.0f);
    ASSERT_EQ(capture.Prints(),
              (std::vector<std::string>{"PlayerChangeLogEntry pool limit reached, flushing old entry from P0\n"}));
    const PlayerChangeLogEntryList& enemies = LogOf(players[0]).EnemyChanges();
    EXPECT_EQ(enemies.Count(), half);
    EXPECT_EQ(enemies.Begin()->sourcePlayerIndex, 2);
    // The list runs from newest to oldest, so after the loop this holds the time of the last,
    // oldest entry.
    float oldest = -1.0f;
    for (PlayerChangeLogEntryList::ConstIterator i = enemies.Begin(); i != enemies.End(); ++i)
        oldest = i->timeOfChange;
    EXPECT_EQ(oldest, 1.0f);
}

TEST_F(PlayerChangeLogTest, TheListsGoWithThePlayersStateAndChecksum)
{
    PlayerChangeLog& log = LogOf(players[0]);
    const std::string empty = RoundTrip::Write(RoundTrip::Form::Text, log);
    EXPECT_NE(empty.find("alliedChangesCount 0\r\nenemyChangesCount 0"), std::string::npos) << empty;

    Record(PlayerChangeType::Damage, 1, 0, 3.0f);
    Record(PlayerChangeType::Heal, 3, 0, 4.0f);
    PlayerChangeLogEntry withProxy = Change(PlayerChangeType::Damage, 2, 0, 5.0f);
    withProxy.damageType = DamageType::Magic;
    withProxy.proxySourceUnit = Proxy("Hero_Sedgeborn");
    log.AddEntry(withProxy);
    int32_t checksum = 0;
    log.GetChecksum(checksum);
    for (RoundTrip::Form form : {RoundTrip::Form::TextFloatBits, RoundTrip::Form::Binary})
    {
        const std::string data = RoundTrip::Write(form, log);
        // Seat 1 is on team 1, as are the sources of the two damage entries. Reading keeps them as
        // enemy changes all the same; the side check seen in AddEntry does not drop them.
        PlayerChangeLog& copy = LogOf(players[1]);
        const RoundTrip::ReadResult result = RoundTrip::Read(form, data, copy);
        // The record names its own player: read into another player's log it says so.
        EXPECT_EQ(result.errors.size(), 1u) << RoundTrip::FormName(form);
        ASSERT_EQ(copy.EnemyChanges().Count(), 2);
        EXPECT_EQ(copy.EnemyChanges().Begin()->proxySourceUnit, Proxy("Hero_Sedgeborn"));
        EXPECT_EQ(copy.EnemyChanges().Begin()->damageType, DamageType::Magic);
        int32_t copied = 0;
        copy.GetChecksum(copied);
        // The checksum includes the id of the log's own player, so each side takes its id off
        // before the contents are compared.
        EXPECT_EQ(copied - players[1]->GetId(), checksum - players[0]->GetId());
    }
}
} // namespace

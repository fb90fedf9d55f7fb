// The record of a last-hit challenge run: counts by kind of unit, the items held, the averages and
// maxima of the streaks, and its archive and checksum.
#include "Game/World/Script/LastHitChallengeStatistics.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// (item name, count) per entry, in order.
using LastHitChallengeStatisticsEntries = std::vector<std::pair<std::string, int32_t>>;

class LastHitChallengeStatisticsTest : public ItemMatch
{
protected:
    LastHitChallengeStatisticsEntries EntriesOf(const LastHitChallengeStatistics& statistics)
    {
        LastHitChallengeStatisticsEntries entries;
        for (const LastHitChallengeItemInfo& info : statistics.itemInfos)
            entries.emplace_back(info.proxyItem->Def()->entityDefId.GetName(), info.count);
        return entries;
    }

    static bool SameText(const LastHitChallengeStatistics& a, const LastHitChallengeStatistics& b)
    {
        LastHitChallengeStatistics left = a;
        LastHitChallengeStatistics right = b;
        return RoundTrip::Write(RoundTrip::Form::TextFloatBits, left) ==
               RoundTrip::Write(RoundTrip::Form::TextFloatBits, right);
    }
};

// The first argument of AddLastHit and AddSpawn is the index of the unit kind, the second of
// AddLastHit the points earned. Kind 1 earns 12 + 24 = 36, and kind 3 adds 15 for a total of 51.
TEST_F(LastHitChallengeStatisticsTest, ResetGivesOneEmptyReportPerKindAndLastHitsCountByKind)
{
    LastHitChallengeStatistics statistics;
    statistics.Reset();
    ASSERT_EQ(statistics.unitLastHitReports.Count(), 4);
    statistics.AddLastHit(1, 12);
    statistics.AddLastHit(1, 24);
    statistics.AddLastHit(3, 15);
    statistics.AddSpawn(1);
    statistics.AddSpawn(0);
    EXPECT_EQ(statistics.unitLastHitReports[1].lastHitCount, 2);
    EXPECT_EQ(statistics.unitLastHitReports[1].pointsEarned, 36);
    EXPECT_EQ(statistics.unitLastHitReports[1].spawnCount, 1);
    EXPECT_EQ(statistics.unitLastHitReports[0].spawnCount, 1);
    EXPECT_EQ(statistics.unitLastHitReports[3].lastHitCount, 1);
    EXPECT_EQ(statistics.GetTotalLastHits(), 3);
    EXPECT_EQ(statistics.pointsFromLastHits, 51);

    OutputCapture capture;
    // Reset expects a record without reports. On one already filled it asserts and leaves the four
    // reports and the points as they were, which the counts below depend on.
    statistics.Reset();
    statistics.AddLastHit(4, 7);
    statistics.AddSpawn(-1);
    // One assert per call, in call order: the second Reset, kind 4 just past the end, and kind -1.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"_unitLastHitReports.Count() == 0",
                                                           "_unitLastHitReports.IsIndexValid(significantUnitIndex)",
                                                           "_unitLastHitReports.IsIndexValid(significantUnitIndex)"}));
    EXPECT_EQ(statistics.unitLastHitReports.Count(), 4);
    // A last hit on a kind out of range still pays into the total of last-hit points.
    EXPECT_EQ(statistics.pointsFromLastHits, 58);
    // Kind 4 has no report to count the hit in, so the total of hits stays at 3 while the points
    // grew from 51 to 58.
    EXPECT_EQ(statistics.GetTotalLastHits(), 3);
}

// One call of ChangeItems: count pieces of the item, put in when added is true and taken out when
// it is false.
struct ItemStep
{
    const char* item;
    int32_t count;
    bool added;
};

// The expected entries are compared in order, so a case also fixes where a new entry goes and
// which one a removal takes.
struct ItemCase
{
    const char* name;
    std::vector<ItemStep> steps;
    LastHitChallengeStatisticsEntries expected;
};

// T_A and T_C do not stack, so each piece has its own entry; T_Potion stacks into one. Removal
// starts at the front and keeps the order of the rest: T_A, T_C, T_A less one T_A leaves T_C, T_A.
TEST_F(LastHitChallengeStatisticsTest, ItemChangesFollowStackingAndRemoveAcrossEntries)
{
    const ItemCase cases[] = {
        {"a non-stackable item bought twice takes two entries",
         {{"T_A", 1, true}, {"T_A", 1, true}},
         {{"T_A", 1}, {"T_A", 1}}},
        {"undoing one of two purchases removes one entry",
         {{"T_A", 1, true}, {"T_C", 1, true}, {"T_A", 1, true}, {"T_A", 1, false}},
         {{"T_C", 1}, {"T_A", 1}}},
        {"a non-stackable count appends one entry per piece", {{"T_C", 3, true}}, {{"T_C", 1}, {"T_C", 1}, {"T_C", 1}}},
        {"stackable counts merge into the first entry",
         {{"T_Potion", 1, true}, {"T_A", 1, true}, {"T_Potion", 3, true}},
         {{"T_Potion", 4}, {"T_A", 1}}},
        {"a partial removal keeps the rest of a stack",
         {{"T_Potion", 5, true}, {"T_Potion", 2, false}},
         {{"T_Potion", 3}}},
        {"a removal walks on across entries of the item",
         {{"T_C", 1, true}, {"T_A", 1, true}, {"T_C", 1, true}, {"T_C", 2, false}},
         {{"T_A", 1}}},
        {"a stack removed entirely leaves no entry", {{"T_Potion", 2, true}, {"T_Potion", 2, false}}, {}},
    };
    for (const ItemCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        OutputCapture capture;
        // Items need no Reset first: a fresh record takes them straight away.
        LastHitChallengeStatistics statistics;
        for (const ItemStep& step : c.steps)
            statistics.ChangeItems(Item(step.item), step.count, step.added);
        EXPECT_EQ(EntriesOf(statistics), c.expected);
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST_F(LastHitChallengeStatisticsTest, ANinthEntryAndRemovingMoreThanHeldAreRefused)
{
    OutputCapture capture;
    LastHitChallengeStatistics statistics;
    // Eight pieces that do not stack fill all eight entries, still without an assert.
    statistics.ChangeItems(Item("T_C"), 8, true);
    EXPECT_TRUE(capture.IsClean());
    statistics.ChangeItems(Item("T_A"), 1, true);
    // A stackable item is refused as well, since there is no T_Potion entry yet for it to merge
    // into.
    statistics.ChangeItems(Item("T_Potion"), 1, true);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"CanPushBack()", "CanPushBack()"}));
    EXPECT_EQ(statistics.itemInfos.Count(), 8);

    // Drops the two asserts above, so the next check sees just the one from the removal.
    capture.Clear();
    LastHitChallengeStatistics few;
    few.ChangeItems(Item("T_Potion"), 2, true);
    few.ChangeItems(Item("T_Potion"), 3, false);
    // The removal takes the 2 potions held and then asserts over the 1 it could not find, so the
    // entry is gone all the same.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"countRemaining == 0"}));
    EXPECT_EQ(few.itemInfos.Count(), 0);
}

// Streak averages are brought up to date when a streak ends, as total hits or bonuses over ended
// streaks; the multi-kill average moves with every bonus.
TEST_F(LastHitChallengeStatisticsTest, AveragesAndMaximaFollowTheirFormulas)
{
    LastHitChallengeStatistics statistics;
    statistics.Reset();
    // Streaks of 3 and 1 ended, then 2 more last hits of a streak still running.
    const int32_t streaks[] = {3, 1, 2};
    for (int32_t s = 0; s < 3; ++s)
    {
        // OnLastHit takes the length of the streak including this hit, hence the count from 1.
        // AddLastHit supplies the total that the average divides.
        for (int32_t hit = 1; hit <= streaks[s]; ++hit)
        {
            statistics.AddLastHit(0, 10);
            statistics.OnLastHit(hit);
        }
        // The third streak is left running, so the checks below can show that its two hits do not
        // yet touch the average or the streak count.
        if (s < 2)
            statistics.EndLastHitStreak();
    }
    EXPECT_EQ(statistics.lastHitStreakCount, 2);
    EXPECT_EQ(statistics.maxLastHitStreakValue, 3);
    // The last ended streak divided the four last hits so far by two streaks.
    EXPECT_FLOAT_EQ(statistics.averageLastHitStreakValue, 2.0f);
    // Ending the third streak brings in its two hits: 3 + 1 + 2 = 6 over 3 streaks.
    statistics.EndLastHitStreak();
    EXPECT_FLOAT_EQ(statistics.averageLastHitStreakValue, 6.0f / 3.0f);

    // Chains of 2 and 1 bonuses.
    statistics.AddAttackChainBonus(1);
    // The argument is the bonus's place in its chain, not an amount: two calls with 1 and 2 make
    // two bonuses and a maximum of 2.
    statistics.AddAttackChainBonus(2);
    statistics.EndAttackChain();
    statistics.AddAttackChainBonus(1);
    statistics.EndAttackChain();
    EXPECT_EQ(statistics.attackChainBonusCount, 3);
    EXPECT_EQ(statistics.attackChainStreakCount, 2);
    EXPECT_EQ(statistics.maxAttackChainStreakValue, 2);
    // Three bonuses over two ended chains.
    EXPECT_FLOAT_EQ(statistics.averageAttackChainStreakValue, 1.5f);

    statistics.AddKillUnderTower(1);
    statistics.EndKillUnderTowerStreak();
    statistics.AddKillUnderTower(1);
    statistics.AddKillUnderTower(2);
    statistics.AddKillUnderTower(3);
    statistics.EndKillUnderTowerStreak();
    EXPECT_EQ(statistics.killUnderTowerCount, 4);
    EXPECT_EQ(statistics.killUnderTowerStreakCount, 2);
    EXPECT_EQ(statistics.maxKillUnderTowerStreakValue, 3);
    // Streaks of 1 and 3 kills: 4 over 2.
    EXPECT_FLOAT_EQ(statistics.averageKillUnderTowerStreakValue, 2.0f);

    // The running mean of the sizes 2, 4, 3.
    statistics.AddMultiKillBonus(2);
    statistics.AddMultiKillBonus(4);
    EXPECT_FLOAT_EQ(statistics.averageMultikillBonusValue, 3.0f);
    statistics.AddMultiKillBonus(3);
    EXPECT_EQ(statistics.multiKillBonusCount, 3);
    EXPECT_EQ(statistics.maxMultiKillBonusValue, 4);
    // (2 + 4 + 3) / 3 is again 3, and the maximum keeps the 4 from before.
    EXPECT_FLOAT_EQ(statistics.averageMultikillBonusValue, 3.0f);
}

// The record is filled through its own methods first, so the round trip carries reports, streaks,
// averages and items rather than just defaults.
TEST_F(LastHitChallengeStatisticsTest, RoundTripsAndEveryFieldReachesTheChecksum)
{
    LastHitChallengeStatistics statistics;
    statistics.Reset();
    statistics.AddLastHit(2, 25);
    statistics.AddSpawn(3);
    statistics.OnLastHit(1);
    statistics.EndLastHitStreak();
    statistics.AddAttackChainBonus(1);
    statistics.EndAttackChain();
    statistics.AddKillUnderTower(1);
    statistics.EndKillUnderTowerStreak();
    statistics.AddMultiKillBonus(2);
    statistics.ChangeItems(Item("T_Potion"), 3, true);
    // A second, different entry is needed for the swap of items below to change anything.
    statistics.ChangeItems(Item("T_A"), 1, true);
    ExpectRoundTrip(statistics, SameText);

    int32_t base = 0;
    statistics.GetChecksum(base);
    using Change = void (*)(LastHitChallengeStatistics&);
    // One change for each sort of data: a nested report, a whole number, a float, an item's count
    // and the order of the entries.
    const std::pair<const char*, Change> changes[] = {
        {"a report", [](LastHitChallengeStatistics& s) { s.unitLastHitReports[0].spawnCount += 1; }},
        {"a count", [](LastHitChallengeStatistics& s) { s.pointsFromKillUnderTowerBonus += 1; }},
        {"an average", [](LastHitChallengeStatistics& s) { s.averageAttackChainStreakValue += 0.5f; }},
        {"an item count", [](LastHitChallengeStatistics& s) { s.itemInfos[0].count += 1; }},
        {"the order of the items", [](LastHitChallengeStatistics& s) { std::swap(s.itemInfos[0], s.itemInfos[1]); }},
    };
    for (const auto& [name, change] : changes)
    {
        SCOPED_TRACE(name);
        // Each change starts from a fresh copy, so a differing checksum can come from that change
        // alone.
        LastHitChallengeStatistics changed = statistics;
        change(changed);
        // Starts at 0 as base did, so that both checksums are built from the same beginning.
        int32_t checksum = 0;
        changed.GetChecksum(checksum);
        EXPECT_NE(checksum, base);
    }
}

// Builds the text of a state by hand, because ChangeItems would never let a record reach nine
// entries.
TEST_F(LastHitChallengeStatisticsTest, ANinthItemEntryInAStateIsRefused)
{
    // With a report count of 0 no reports have to follow, and the plain fields come next.
    std::vector<std::string> lines = {"unitLastHitReportCount 0"};
    for (const char* key :
         {"lastHitStreakCount", "averageLastHitStreakValue", "maxLastHitStreakValue", "attackChainBonusCount",
          "attackChainStreakCount", "averageAttackChainStreakValue", "maxAttackChainStreakValue", "killUnderTowerCount",
          "killUnderTowerStreakCount", "averageKillUnderTowerStreakValue", "maxKillUnderTowerStreakValue",
          "multiKillBonusCount", "averageMultikillBonusValue", "maxMultiKillBonusValue", "pointsFromLastHits",
          "pointsFromMultikillBonus", "pointsFromBasicAttackChainBonus", "pointsFromFirstBloodBonus",
          "pointsFromKillUnderTowerBonus"})
        lines.push_back(std::string(key) + " 0");
    // Just the count is given, with no entries after it: the count by itself must be enough for
    // the refusal.
    lines.push_back("itemInfoCount 9");
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    LastHitChallengeStatistics read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    // Exactly one error: the reader must not go on to complain about the nine entries that are
    // absent.
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("itemInfoCount exceeds the maximum allowed. 9 requested but only 8 allowed."),
              std::string::npos);
    EXPECT_EQ(read.itemInfos.Count(), 0);
}
} // namespace

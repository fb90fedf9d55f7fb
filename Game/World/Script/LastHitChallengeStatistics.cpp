/*
 * Keeps the running counters of a challenge run and derives averages from them as streaks end.
 * Reset must come before the first AddLastHit or AddSpawn, because both index into the reports it
 * creates. The streak methods work in pairs: one raises the maximum while a streak runs, the other
 * counts the ended streak and recomputes the average from the totals. AddLastHit adds its own
 * points, while the points of the other sources are added to the public fields by the caller.
 * Visit and GetChecksum cover the same fields, so a new field belongs in both.
 */
#include "Game/World/Script/LastHitChallengeStatistics.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/World/Const/LastHitChallengeData.h"

#include <algorithm>

template <typename Io>
void LastHitChallengeStatistics::VisitCounters(Io& io)
{
    io.Int("lastHitStreakCount", lastHitStreakCount);
    io.Float("averageLastHitStreakValue", averageLastHitStreakValue);
    io.Int("maxLastHitStreakValue", maxLastHitStreakValue);
    io.Int("attackChainBonusCount", attackChainBonusCount);
    io.Int("attackChainStreakCount", attackChainStreakCount);
    io.Float("averageAttackChainStreakValue", averageAttackChainStreakValue);
    io.Int("maxAttackChainStreakValue", maxAttackChainStreakValue);
    io.Int("killUnderTowerCount", killUnderTowerCount);
    io.Int("killUnderTowerStreakCount", killUnderTowerStreakCount);
    io.Float("averageKillUnderTowerStreakValue", averageKillUnderTowerStreakValue);
    io.Int("maxKillUnderTowerStreakValue", maxKillUnderTowerStreakValue);
    io.Int("multiKillBonusCount", multiKillBonusCount);
    io.Float("averageMultikillBonusValue", averageMultikillBonusValue);
    io.Int("maxMultiKillBonusValue", maxMultiKillBonusValue);
    io.Int("pointsFromLastHits", pointsFromLastHits);
    io.Int("pointsFromMultikillBonus", pointsFromMultikillBonus);
    io.Int("pointsFromBasicAttackChainBonus", pointsFromBasicAttackChainBonus);
    io.Int("pointsFromFirstBloodBonus", pointsFromFirstBloodBonus);
    io.Int("pointsFromKillUnderTowerBonus", pointsFromKillUnderTowerBonus);
}

DEFINE_READ_WRITE_THROUGH_VISIT(LastHitChallengeStatistics)

template <typename Io>
void LastHitChallengeStatistics::Visit(Io& io)
{
    io.List("unitLastHitReportCount", "lastHitReport", unitLastHitReports);
    VisitCounters(io);
    io.List("itemInfoCount", "itemInfo", itemInfos);
}

void LastHitChallengeStatistics::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = 0;
    for (const LastHitChallengeUnitLastHitReport& report : unitLastHitReports)
        sum += ElementChecksum(report);
    for (const int32_t count :
         {lastHitStreakCount, maxLastHitStreakValue, attackChainBonusCount, attackChainStreakCount,
          maxAttackChainStreakValue, killUnderTowerCount, killUnderTowerStreakCount, maxKillUnderTowerStreakValue,
          multiKillBonusCount, maxMultiKillBonusValue, pointsFromLastHits, pointsFromMultikillBonus,
          pointsFromBasicAttackChainBonus, pointsFromFirstBloodBonus, pointsFromKillUnderTowerBonus})
        sum += static_cast<uint32_t>(count);
    for (const float average : {averageLastHitStreakValue, averageAttackChainStreakValue,
                                averageKillUnderTowerStreakValue, averageMultikillBonusValue})
        sum += ComputeFletcher32(average);
    sum += ComputeContainerChecksum(itemInfos);
    checksum = static_cast<int32_t>(sum);
}

void LastHitChallengeStatistics::Reset()
{
    if (!ASSERT_AS(unitLastHitReports.Count() == 0, "_unitLastHitReports.Count() == 0"))
        return;
    // Report i belongs to entry i of the challenge data's unit list, which is how a significant
    // unit index finds its report.
    for (int32_t i = 0; i < LastHitChallengeData::kUnitCount; ++i)
        unitLastHitReports.PushBack(LastHitChallengeUnitLastHitReport());
}

void LastHitChallengeStatistics::AddLastHit(int32_t significantUnitIndex, int32_t points)
{
    if (ASSERT_AS(unitLastHitReports.IsIndexValid(significantUnitIndex),
                  "_unitLastHitReports.IsIndexValid(significantUnitIndex)"))
    {
        LastHitChallengeUnitLastHitReport& report = unitLastHitReports[significantUnitIndex];
        report.lastHitCount += 1;
        report.pointsEarned += points;
    }
    pointsFromLastHits += points;
}

void LastHitChallengeStatistics::AddSpawn(int32_t significantUnitIndex)
{
    if (ASSERT_AS(unitLastHitReports.IsIndexValid(significantUnitIndex),
                  "_unitLastHitReports.IsIndexValid(significantUnitIndex)"))
        unitLastHitReports[significantUnitIndex].spawnCount += 1;
}

// Sums the reports, so a last hit whose index was out of range is absent here although its points
// were counted.
int32_t LastHitChallengeStatistics::GetTotalLastHits() const
{
    int32_t total = 0;
    for (const LastHitChallengeUnitLastHitReport& report : unitLastHitReports)
        total += report.lastHitCount;
    return total;
}

void LastHitChallengeStatistics::AppendItemInfo(Entity* proxyItem, int32_t count)
{
    LastHitChallengeItemInfo& info = itemInfos.PushBack();
    info.proxyItem = proxyItem;
    info.count = count;
}

void LastHitChallengeStatistics::ChangeItems(Entity* proxyItem, int32_t count, bool added)
{
    if (!ASSERT(proxyItem != NULL))
        return;
    if (added)
    {
        const IItemDef* def = IItemDef::FromDef(proxyItem->Def());
        // A definition that is no item definition is handled as non-stackable: three pieces become
        // three entries of count 1.
        if (def == nullptr || !def->isStackable)
        {
            for (int32_t i = 0; i < count; ++i)
            {
                // Pieces already appended stay when the list fills up: with 6 of 8 entries taken
                // and 4 pieces to add, two go in and the other two are dropped.
                if (!ASSERT_AS(itemInfos.CanPushBack(), "CanPushBack()"))
                    return;
                AppendItemInfo(proxyItem, 1);
            }
            return;
        }
        for (LastHitChallengeItemInfo& info : itemInfos)
        {
            if (info.proxyItem == proxyItem)
            {
                info.count += count;
                return;
            }
        }
        if (ASSERT_AS(itemInfos.CanPushBack(), "CanPushBack()"))
            AppendItemInfo(proxyItem, count);
        return;
    }
    // Removing 2 from entries of 1, 1 and 1 erases the first two and keeps the third; removing 2
    // from one stack of 5 leaves it at 3.
    int32_t countRemaining = count;
    LastHitChallengeItemInfo* info = itemInfos.Begin();
    while (countRemaining > 0 && info != itemInfos.End())
    {
        if (info->proxyItem != proxyItem)
        {
            ++info;
            continue;
        }
        // Emptied entries are erased at once, so a count below 1 means the bookkeeping is broken.
        // Going on with a negative count would make taken negative and raise countRemaining.
        if (!ASSERT_AS(info->count > 0, "false"))
            return;
        const int32_t taken = std::min(info->count, countRemaining);
        info->count -= taken;
        countRemaining -= taken;
        // Erase gives back the position after the removed entry, so the pointer is advanced by
        // hand only when the entry stays.
        if (info->count == 0)
            info = itemInfos.Erase(info);
        else
            ++info;
    }
    ASSERT(countRemaining == 0);
}

void LastHitChallengeStatistics::OnLastHit(int32_t currentStreak)
{
    maxLastHitStreakValue = std::max(maxLastHitStreakValue, currentStreak);
}

// Counting the streak first keeps the divisor at 1 or more. Streaks of 3 and then 5 last hits give
// 3 / 1 = 3 and then 8 / 2 = 4.
void LastHitChallengeStatistics::EndLastHitStreak()
{
    lastHitStreakCount += 1;
    averageLastHitStreakValue = static_cast<float>(GetTotalLastHits()) / static_cast<float>(lastHitStreakCount);
}

void LastHitChallengeStatistics::AddAttackChainBonus(int32_t currentChainLength)
{
    attackChainBonusCount += 1;
    maxAttackChainStreakValue = std::max(maxAttackChainStreakValue, currentChainLength);
}

// Divides the bonuses so far by the chains ended: chains with 2 and 5 bonuses give 7 / 2 = 3.5.
// The kill that opens a chain earns no bonus and is therefore not part of the average.
void LastHitChallengeStatistics::EndAttackChain()
{
    attackChainStreakCount += 1;
    averageAttackChainStreakValue =
        static_cast<float>(attackChainBonusCount) / static_cast<float>(attackChainStreakCount);
}

void LastHitChallengeStatistics::AddKillUnderTower(int32_t currentStreak)
{
    killUnderTowerCount += 1;
    maxKillUnderTowerStreakValue = std::max(maxKillUnderTowerStreakValue, currentStreak);
}

void LastHitChallengeStatistics::EndKillUnderTowerStreak()
{
    killUnderTowerStreakCount += 1;
    averageKillUnderTowerStreakValue =
        static_cast<float>(killUnderTowerCount) / static_cast<float>(killUnderTowerStreakCount);
}

// A running mean that needs no stored sum, since the old average times the old count restores it.
// Sizes 2 and then 4 give (2 + 0) / 1 = 2 and then (4 + 1 * 2) / 2 = 3.
void LastHitChallengeStatistics::AddMultiKillBonus(int32_t size)
{
    const int32_t n = multiKillBonusCount + 1;
    averageMultikillBonusValue =
        (static_cast<float>(size) + static_cast<float>(n - 1) * averageMultikillBonusValue) / static_cast<float>(n);
    multiKillBonusCount = n;
    maxMultiKillBonusValue = std::max(maxMultiKillBonusValue, size);
}

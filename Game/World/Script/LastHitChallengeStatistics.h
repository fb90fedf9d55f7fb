// The record of one run of the last-hit challenge beside its score: last hits and spawns by kind
// of unit worth points, the streaks of last hits, attack chains and kills under towers with their
// averages and maxima, the multi-kills, the points by source and the items the challenger holds.
// It is part of the mode's state; the score screens and the run's report read it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Script/LastHitChallengeItemInfo.h"
#include "Game/World/Script/LastHitChallengeUnitLastHitReport.h"

#include <cstdint>

class Entity;

class LastHitChallengeStatistics : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxUnitReportCount = 4;
    static constexpr int32_t kMaxItemInfoCount = 8;

    // The keys in the order of the members; a list longer than its bound is refused.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The sum of the unit reports', every count's, each average's (its bits through Fletcher-32)
    // and, as a container, the item entries' checksums.
    void GetChecksum(int32_t& checksum) const override;

    // Starts the run: one zeroed report per kind of unit worth points. Reports already there are
    // reported as a fault and kept.
    void Reset();
    // A last hit on a unit of the kind: its report counts it and its points; the points count
    // towards the last hits' total even for a kind out of range, which is reported.
    void AddLastHit(int32_t significantUnitIndex, int32_t points);
    void AddSpawn(int32_t significantUnitIndex);
    int32_t GetTotalLastHits() const;
    // Follows the items held: a non-stackable item takes one entry per piece, a stackable one adds
    // to its first entry. Removal takes from the item's entries in order and drops the emptied
    // ones. A full list, or more removed than held, is reported.
    void ChangeItems(Entity* proxyItem, int32_t count, bool added);

    // The streak bookkeeping: each takes the length of the streak still running.
    void OnLastHit(int32_t currentStreak);
    // A streak of last hits has ended: the average divides every last hit so far by the streaks
    // ended.
    void EndLastHitStreak();
    void AddAttackChainBonus(int32_t currentChainLength);
    void EndAttackChain();
    void AddKillUnderTower(int32_t currentStreak);
    void EndKillUnderTowerStreak();
    // A multi-kill of that many last hits was rewarded.
    void AddMultiKillBonus(int32_t size);

    FixedVector<LastHitChallengeUnitLastHitReport, kMaxUnitReportCount> unitLastHitReports;
    int32_t lastHitStreakCount = 0;
    float averageLastHitStreakValue = 0.0f;
    int32_t maxLastHitStreakValue = 0;
    int32_t attackChainBonusCount = 0;
    int32_t attackChainStreakCount = 0;
    float averageAttackChainStreakValue = 0.0f;
    int32_t maxAttackChainStreakValue = 0;
    int32_t killUnderTowerCount = 0;
    int32_t killUnderTowerStreakCount = 0;
    float averageKillUnderTowerStreakValue = 0.0f;
    int32_t maxKillUnderTowerStreakValue = 0;
    int32_t multiKillBonusCount = 0;
    float averageMultikillBonusValue = 0.0f;
    int32_t maxMultiKillBonusValue = 0;
    int32_t pointsFromLastHits = 0;
    int32_t pointsFromMultikillBonus = 0;
    int32_t pointsFromBasicAttackChainBonus = 0;
    int32_t pointsFromFirstBloodBonus = 0;
    int32_t pointsFromKillUnderTowerBonus = 0;
    FixedVector<LastHitChallengeItemInfo, kMaxItemInfoCount> itemInfos;

private:
    void AppendItemInfo(Entity* proxyItem, int32_t count);
    // The two lists with the counters between them, in key order.
    template <typename Io>
    void Visit(Io& io);
    template <typename Io>
    void VisitCounters(Io& io);
};

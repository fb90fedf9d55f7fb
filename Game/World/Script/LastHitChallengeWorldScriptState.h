// What the last-hit challenge remembers of its run: the opening alerts shown, the last hits, the
// streak and multiplier, the pending multi-kill, the attack chain, the statistics, the enemy wave
// spawner and towers and the units the challenger's basic attacks hit or killed lately.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Script/LastHitChallengeAttackChainUnit.h"
#include "Game/World/Script/LastHitChallengeStatistics.h"

#include <cstdint>

class Entity;

class LastHitChallengeWorldScriptState : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxTowerCount = 3;

    LastHitChallengeWorldScriptState();

    // The keys in the order of the members down to the two chain lists; the chain length and the
    // tower streak are not archived.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // A released unit leaves the references and lists.
    void ClearReferencesTo(const Entity* unit);

    bool welcomeMajorAlertSpawned = false;
    bool minionSpawnCountdownMajorAlertSpawned = false;
    bool minionSpawnMajorAlertSpawned = false;
    // Last hits of the challenger on units worth points.
    int32_t totalLastHits = 0;
    // Enemy units worth points that died without the challenger's last hit.
    int32_t missedLastHits = 0;
    int32_t lastHitStreak = 0;
    int32_t lastHitMultiplierIndex = 0;
    // Last hits within the multi-kill window so far.
    int32_t multiKillSize = 0;
    // Game time of the latest last hit.
    float previousLastHitTime = 0.0f;
    bool wasPreviousBasicAttackALastHit = false;
    LastHitChallengeStatistics statistics;
    Entity* enemyWaveSpawner = nullptr;
    // "enemyTowers" with the count, then each under "id".
    FixedVector<Entity*, kMaxTowerCount> enemyTowers;
    // Units the hero's basic attacks hurt but did not kill, and those they killed.
    DynamicVector<LastHitChallengeAttackChainUnit> attackChainDamagedUnits;
    DynamicVector<LastHitChallengeAttackChainUnit> attackChainKilledUnits;
    int32_t attackChainLength = 0;
    int32_t killUnderTowerStreak = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};

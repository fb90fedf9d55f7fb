#include "Game/World/Script/LastHitChallengeWorldScriptState.h"

#include "Core/Type/ArchiveElement.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/World/Entities/WorldEntities.h"

namespace
{
// Room for the units a hero's basic attacks touch within a chain's duration, so that a running
// match does not grow the lists.
constexpr int32_t kReservedChainUnitCount = 32;

void RemoveUnit(DynamicVector<LastHitChallengeAttackChainUnit>& list, const Entity* unit)
{
    LastHitChallengeAttackChainUnit* i = list.Begin();
    while (i != list.End())
    {
        if (i->unit == unit)
            i = list.Erase(i);
        else
            ++i;
    }
}
} // namespace

LastHitChallengeWorldScriptState::LastHitChallengeWorldScriptState()
{
    attackChainDamagedUnits.SetMaxCount(kReservedChainUnitCount, false);
    attackChainKilledUnits.SetMaxCount(kReservedChainUnitCount, false);
}

void LastHitChallengeWorldScriptState::Read(Archive& archive)
{
    archive.ReadBool("welcomeMajorAlertSpawned", welcomeMajorAlertSpawned);
    archive.ReadBool("minionSpawnCountdownMajorAlertSpawned", minionSpawnCountdownMajorAlertSpawned);
    archive.ReadBool("minionSpawnMajorAlertSpawned", minionSpawnMajorAlertSpawned);
    archive.ReadInt("totalLastHits", totalLastHits);
    archive.ReadInt("missedLastHits", missedLastHits);
    archive.ReadInt("lastHitStreak", lastHitStreak);
    archive.ReadInt("lastHitMultiplierIndex", lastHitMultiplierIndex);
    archive.ReadInt("multiKillSize", multiKillSize);
    archive.ReadFloat("previousLastHitTime", previousLastHitTime);
    archive.ReadBool("wasPreviousBasicAttackALastHit", wasPreviousBasicAttackALastHit);
    archive.ReadObject("statistics", statistics);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (!ASSERT(entities != NULL))
        return;
    entities->ReadEntityReferenceOrClear(archive, "enemyWaveSpawner", &enemyWaveSpawner, EntityType::Unit);
    int32_t towerCount = 0;
    archive.ReadInt("enemyTowers", towerCount);
    if (towerCount < 0 || towerCount > kMaxTowerCount)
    {
        archive.ReportErrorFormat("%s exceeds the maximum allowed. %d requested but only %d allowed.", "enemyTowers",
                                  towerCount, kMaxTowerCount);
        archive.MarkFailed();
        return;
    }
    enemyTowers.Clear();
    for (int32_t i = 0; i < towerCount; ++i)
        entities->ReadEntityReferenceOrClear(archive, "id", &enemyTowers.PushBack(nullptr), EntityType::Unit);
    ReadDynamicVector(archive, "attackChainDamagedUnitCount", "attackChainDamagedUnit", attackChainDamagedUnits);
    ReadDynamicVector(archive, "attackChainKilledUnitCount", "attackChainKilledUnit", attackChainKilledUnits);
    attackChainLength = 0;
    killUnderTowerStreak = 0;
}

void LastHitChallengeWorldScriptState::Write(Archive& archive)
{
    archive.WriteBool("welcomeMajorAlertSpawned", welcomeMajorAlertSpawned);
    archive.WriteBool("minionSpawnCountdownMajorAlertSpawned", minionSpawnCountdownMajorAlertSpawned);
    archive.WriteBool("minionSpawnMajorAlertSpawned", minionSpawnMajorAlertSpawned);
    archive.WriteInt("totalLastHits", totalLastHits);
    archive.WriteInt("missedLastHits", missedLastHits);
    archive.WriteInt("lastHitStreak", lastHitStreak);
    archive.WriteInt("lastHitMultiplierIndex", lastHitMultiplierIndex);
    archive.WriteInt("multiKillSize", multiKillSize);
    archive.WriteFloat("previousLastHitTime", previousLastHitTime);
    archive.WriteBool("wasPreviousBasicAttackALastHit", wasPreviousBasicAttackALastHit);
    archive.WriteObject("statistics", statistics);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (!ASSERT(entities != NULL))
        return;
    entities->WriteEntityReference(archive, "enemyWaveSpawner", &enemyWaveSpawner);
    archive.WriteInt("enemyTowers", enemyTowers.Count());
    for (int32_t i = 0; i < enemyTowers.Count(); ++i)
        entities->WriteEntityReference(archive, "id", &enemyTowers[i]);
    WriteDynamicVector(archive, "attackChainDamagedUnitCount", "attackChainDamagedUnit", attackChainDamagedUnits);
    WriteDynamicVector(archive, "attackChainKilledUnitCount", "attackChainKilledUnit", attackChainKilledUnits);
}

void LastHitChallengeWorldScriptState::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = 0;
    for (const bool flag : {welcomeMajorAlertSpawned, minionSpawnCountdownMajorAlertSpawned,
                            minionSpawnMajorAlertSpawned, wasPreviousBasicAttackALastHit})
        sum += ElementChecksum(flag);
    for (const int32_t count : {totalLastHits, missedLastHits, lastHitStreak, lastHitMultiplierIndex, multiKillSize,
                                attackChainLength, killUnderTowerStreak})
        sum += static_cast<uint32_t>(count);
    sum += ComputeFletcher32(previousLastHitTime);
    sum += ElementChecksum(statistics);
    sum += ElementChecksum(enemyWaveSpawner);
    sum += ComputeContainerChecksum(enemyTowers);
    sum += ComputeContainerChecksum(attackChainDamagedUnits);
    sum += ComputeContainerChecksum(attackChainKilledUnits);
    checksum = static_cast<int32_t>(sum);
}

void LastHitChallengeWorldScriptState::ClearReferencesTo(const Entity* unit)
{
    if (enemyWaveSpawner == unit)
        enemyWaveSpawner = nullptr;
    enemyTowers.TryRemove(const_cast<Entity*>(unit));
    RemoveUnit(attackChainDamagedUnits, unit);
    RemoveUnit(attackChainKilledUnits, unit);
}

/*
 * Archives the run's progress, sums it into a checksum and drops pointers to units that go away.
 * One Visit serves both reading and writing, so the key order is the same in both directions. The
 * state deletes none of the units it points to; ClearReferencesTo has to run before a released
 * unit's pointer goes stale.
 */
#include "Game/World/Script/LastHitChallengeWorldScriptState.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

namespace
{
// Room for the units a hero's basic attacks touch within a chain's duration, so that a running
// match does not grow the lists.
constexpr int32_t kReservedChainUnitCount = 32;

// Erase hands back the position after the removed entry, so the cursor steps on only when nothing
// was erased. With entries A, A, B and unit A, both A entries go; stepping after each erase would
// skip the second.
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

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(LastHitChallengeWorldScriptState)

template <typename Io>
void LastHitChallengeWorldScriptState::Visit(Io& io)
{
    io.Bool("welcomeMajorAlertSpawned", welcomeMajorAlertSpawned);
    io.Bool("minionSpawnCountdownMajorAlertSpawned", minionSpawnCountdownMajorAlertSpawned);
    io.Bool("minionSpawnMajorAlertSpawned", minionSpawnMajorAlertSpawned);
    io.Int("totalLastHits", totalLastHits);
    io.Int("missedLastHits", missedLastHits);
    io.Int("lastHitStreak", lastHitStreak);
    io.Int("lastHitMultiplierIndex", lastHitMultiplierIndex);
    io.Int("multiKillSize", multiKillSize);
    io.Float("previousLastHitTime", previousLastHitTime);
    io.Bool("wasPreviousBasicAttackALastHit", wasPreviousBasicAttackALastHit);
    io.Object("statistics", statistics);
    // The references below are resolved against the world's entities; without them the visit ends
    // here, with the fields above already handled.
    WorldEntities* entities = io.Entities();
    if (!ASSERT(entities != NULL))
        return;
    io.EntityReferenceOrClear(*entities, "enemyWaveSpawner", &enemyWaveSpawner, EntityType::Unit);
    // When writing, this is the list's own count; when reading, the archive's value replaces it.
    int32_t towerCount = enemyTowers.Count();
    io.Int("enemyTowers", towerCount);
    if (io.IsReading())
    {
        // Checked before the list is touched, since it has room for three: a count of 4 ends the
        // visit and leaves the towers as they were.
        if (!AcceptCountUpTo(io.archive, "enemyTowers", towerCount, kMaxTowerCount))
            return;
        // Null slots come first so that the loop below has an address to fill for each tower: a
        // count of 2 gives two nulls, then two references.
        enemyTowers.Clear();
        for (int32_t i = 0; i < towerCount; ++i)
            enemyTowers.PushBack(nullptr);
    }
    for (int32_t i = 0; i < towerCount; ++i)
        io.EntityReferenceOrClear(*entities, "id", &enemyTowers[i], EntityType::Unit);
    io.DynamicList("attackChainDamagedUnitCount", "attackChainDamagedUnit", attackChainDamagedUnits);
    io.DynamicList("attackChainKilledUnitCount", "attackChainKilledUnit", attackChainKilledUnits);
    // Neither value has a key, so a read starts both from zero instead of keeping those of the run
    // before.
    if (io.IsReading())
    {
        attackChainLength = 0;
        killUnderTowerStreak = 0;
    }
}

void LastHitChallengeWorldScriptState::GetChecksum(int32_t& checksum) const
{
    // Unsigned, so that overflow wraps instead of being undefined; a count of -1 adds 4294967295,
    // which lowers the sum by one.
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
    // The cast only matches the list's element type; the unit itself is not changed here.
    enemyTowers.TryRemove(const_cast<Entity*>(unit));
    RemoveUnit(attackChainDamagedUnits, unit);
    RemoveUnit(attackChainKilledUnits, unit);
}

// The wave-spawner component of a unit (state key "waveSpawner"): the state of the definition's
// up to 12 schedules and the waves the spawner created. Every 50 ticks Update spawns the waves
// that are due and whose conditions hold.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/UnitWaveSpawnState.h"

#include <cstdint>

class Entity;

class UnitWaveSpawner : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kWaveSpawnStateCount = 12;

    explicit UnitWaveSpawner(Entity* thisEntity);

    // "waveSpawnStateCount" (exactly 12, else the read fails) and each "waveSpawnState", "waves"
    // (references to units), "lastWaveSpawnTime". A state whose counts exceed their bounds, or a
    // wave that is not a unit, is reported and left as a defined value.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The container checksum of the 12 states, plus the id checksum of the waves, plus
    // Fletcher-32 of lastWaveSpawnTime; kept between the calls that change them, as most units
    // spawn nothing and a spawner's schedules change only when they come due.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(keptChecksum.Get([this] { return SumAfresh(); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return keptChecksum; }

    // At creation: each schedule comes due at the script's wave start offset plus its initial time.
    void InitSpawnTimes();
    // Every 50 ticks of simulation.
    void Update();
    // A wave of the world constants' dynamicWave at the spawner, of its side, with no members yet.
    Entity* CreateDynamicWave();

    // The sum of the schedules' maxSpawnCount; -1 as soon as one is -1.
    int32_t TotalMaxSpawnCount() const;
    int32_t TotalSpawnCount() const;
    // The spawns left under the schedules' limits; -1 as soon as one has none.
    int32_t RemainingSpawnCount() const;
    // The earliest due time of a schedule that may still spawn, -1 when none may.
    float NextSpawnTime() const;

    // A released wave leaves the spawner's list.
    void ClearReferencesTo(const Entity* unit);
    // Every unit of the world goes: every reference to a unit is let go of, without telling anyone.
    void ForgetUnits();

    const UnitWaveSpawnState& SpawnState(int32_t index) const { return waveSpawnState[index]; }
    const EntityList& Waves() const { return waves; }
    float LastWaveSpawnTime() const { return lastWaveSpawnTime; }

private:
    Entity* thisEntity;
    FixedArray<UnitWaveSpawnState, kWaveSpawnStateCount> waveSpawnState;
    EntityList waves;
    float lastWaveSpawnTime = 0.0f;
    PartKeptChecksum keptChecksum;

    uint32_t SumAfresh() const;

    template <typename Io>
    void Visit(Io& io);
};

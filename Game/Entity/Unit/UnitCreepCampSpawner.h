// The creep camp spawner component of a unit (state key "creepCampSpawner"): the camp it made and
// that still lives, when it may spawn next, how many camps it made, and for each team whether that
// team last saw the camp there. Every 50 ticks Update spawns the camp when its time has come.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Unit/UnitCreepCampSpawnerDef.h"

#include <cstdint>

class Entity;

class UnitCreepCampSpawner : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kTeamCount = 2;

    // The next spawn at the definition's initial spawn time.
    UnitCreepCampSpawner(Entity* thisEntity, const UnitCreepCampSpawnerDef& def);
    // A spawner still holding a camp is reported.
    ~UnitCreepCampSpawner();
    UnitCreepCampSpawner(const UnitCreepCampSpawner&) = delete;
    UnitCreepCampSpawner& operator=(const UnitCreepCampSpawner&) = delete;

    // "creepCamp" (a reference to a unit), "nextRespawnTime", "spawnCount",
    // "isMinimapIconVisibleToTeamCount" (exactly 2, else the read fails) with each
    // "isMinimapIconVisibleToTeam".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The camp's id (0 without one) plus Fletcher-32 of the next time, the count and the container
    // checksum of the two flags.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(spawnerSum.Get([this] {
            return EntityIdTerm(creepCamp) + ElementChecksum(nextRespawnTime) + static_cast<uint32_t>(spawnCount) +
                   ComputeContainerChecksum(isMinimapIconVisibleToTeam);
        }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return spawnerSum; }

    // Every 50 ticks: spawns when no camp lives, nothing keeps it and its time has come.
    void Update();
    // Makes the camp (a baited one for an index within the baited list) at the spawner, on its team,
    // one level higher for each camp before it, and its creeps. Null when a camp lives (asserted)
    // or none could be made.
    Entity* SpawnCamp(int32_t baitIndex);
    // Seconds from now, not negative; without force only a later time replaces the current one.
    void SetNextRespawnTime(float respawnDelay, bool force);
    // The camp leaves its world: the spawner lets go of it and, when it respawns, waits respawnTime.
    void OnCampReleased();
    // The spawner leaves its world: its camp forgets it.
    void OnReleased();
    // The detection of the spawner by a team: a living camp shows; a team that sees the spawner
    // without one learns it is gone.
    void UpdateMinimapIcon(int32_t teamIndex, bool isDetected);

    Entity* CreepCamp() const { return creepCamp; }
    // Seconds of world time.
    float NextRespawnTime() const { return nextRespawnTime; }
    int32_t SpawnCount() const { return spawnCount; }
    bool IsMinimapIconVisibleToTeam(int32_t teamIndex) const { return isMinimapIconVisibleToTeam[teamIndex]; }

private:
    Entity* thisEntity;
    const UnitCreepCampSpawnerDef& def;
    Entity* creepCamp = nullptr;
    float nextRespawnTime;
    int32_t spawnCount = 0;
    FixedArray<bool, kTeamCount> isMinimapIconVisibleToTeam;
    // The values change at a spawn and as teams see the spawner, and most units are no spawner at
    // all: marked wherever a value changes or is read.
    PartKeptChecksum spawnerSum;

    template <typename Io>
    void Visit(Io& io);
};

// The creep camp component of a unit (state key "creepCamp"): an invisible unit, made by its
// spawner, that creates its creeps around itself, keeps the living ones, takes in extra creeps at
// its overflow places (at once or after a delay) and dies (CreepCampEmpty) when it has neither
// creeps nor pending ones.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Type/FixedVector.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/DelayedSpawnOverflowUnitInfo.h"
#include "Game/Entity/Unit/UnitCreepCampDef.h"

#include <cstdint>

class Entity;

class UnitCreepCamp : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxDelayedSpawnCount = 3;

    UnitCreepCamp(Entity* thisEntity, const UnitCreepCampDef& def);
    // A camp still linked to its spawner is reported.
    ~UnitCreepCamp();
    UnitCreepCamp(const UnitCreepCamp&) = delete;
    UnitCreepCamp& operator=(const UnitCreepCamp&) = delete;

    // "creepCampSpawner" (a reference to a unit), "units" (references to the creeps),
    // "delayedSpawnOverflowUnitInfoCount" (at most 3) with each "delayedSpawnOverflowUnitInfo".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The spawner's id (0 without one) plus the id checksum of the creeps and the container
    // checksum of the pending spawns.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(campSum.Get([this] {
            return EntityIdTerm(creepCampSpawner) + units.IdChecksum() +
                   ComputeContainerChecksum(delayedSpawnOverflowUnitInfos);
        }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return campSum; }

    Entity* CreepCampSpawner() const { return creepCampSpawner; }
    // Setting and clearing alternate: setting over a spawner, or clearing none, asserts.
    void SetCreepCampSpawner(Entity* spawner);
    const EntityList& Units() const { return units; }
    const FixedVector<DelayedSpawnOverflowUnitInfo, kMaxDelayedSpawnCount>& DelayedSpawns() const
    {
        return delayedSpawnOverflowUnitInfos;
    }

    // Creates the definition's creeps in order at their places, on the camp's team and level; a
    // creep whose place is not clear is reported and kept. Draws once per creep from the world's
    // stream when the camp or its spawner has placement data.
    void SpawnCreeps();
    // The unit becomes one of the camp's creeps. An overflow creep takes the first free overflow
    // place (without one it is reported and keeps none), stands there and takes on the camp's
    // aggro teams.
    void AddCreep(Entity* unit, bool isOverflow);
    // An extra creep of proxy's definition at position once the world time reaches spawnTime
    // (seconds); beyond 3 pending ones the request is dropped.
    void QueueDelayedSpawn(Entity* proxy, float spawnTime, const Vector3& position);
    // Creates, in order, the pending creeps that are due, as overflow creeps.
    void ProcessDelayedSpawns();
    // Every creep of the camp, in order, becomes angry with the team.
    void AggroAllCreeps(int32_t teamIndex);
    // Damage to one creep reaches every creep of the camp, in order, as that creep's aggro event.
    void PassAggroEvent(Entity* victim, Entity* damageDealer, int32_t dealerTeamIndex,
                        DamageSourceType damageSourceType);
    // The smallest overflow place no creep holds; the number of places when all are taken.
    int32_t GetFreeOverflowIndex() const;

    // Every third tick: the due spawns, then the camp dies once it has no creep and none pending.
    void Update();
    // A creep's death: it leaves the camp.
    void RemoveCreep(Entity* unit);
    // A released creep leaves the camp.
    void ClearReferencesTo(const Entity* entity);
    // Every unit of the world goes: every reference to a unit is let go of, without telling anyone.
    void ForgetUnits();
    // The camp leaves its world: its spawner is told.
    void OnReleased();

private:
    // The ground point at offset in the camp's frame.
    Vector3 GroundPointAt(const Vector2& offset) const;

    Entity* thisEntity;
    const UnitCreepCampDef& def;
    Entity* creepCampSpawner = nullptr;
    EntityList units;
    FixedVector<DelayedSpawnOverflowUnitInfo, kMaxDelayedSpawnCount> delayedSpawnOverflowUnitInfos;
    // Marked wherever the spawner, the creeps or the pending spawns change or are read.
    PartKeptChecksum campSum;

    template <typename Io>
    void Visit(Io& io);
};

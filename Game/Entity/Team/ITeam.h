// The team kind's part: one side of a match. It keeps the side's players in seat order, every
// unit of the side in order of registration and, sorted out of those as they register, the
// heroes, the units that may serve as ability target locations, each lane's inhibitor, wave
// spawner and towers, and the towers outside the lanes; and the side's team AI.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/String/FixedString.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Core/Type/KeptListChecksum.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Team/Ai/TeamAi.h"

#include <cstdint>

class Entity;

class ITeam : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxPlayerCount = 5;
    static constexpr int32_t kLaneCount = 3;
    static constexpr int32_t kNameCapacity = 256;
    using Name = FixedString<kNameCapacity>;

    explicit ITeam(Entity* thisEntity);
    // The world has emptied the side's players and lane slots by now.
    virtual ~ITeam();
    ITeam(const ITeam&) = delete;
    ITeam& operator=(const ITeam&) = delete;

    // "teamIndex", "playerCount" and one "player" per entry, "units", "heroes",
    // "abilityTargetLocations", three "laneInhibitor", three "waveSpawner", three "laneTowers",
    // "nonLaneTowers", "ai"; references go through the world's entity registry. A stored player
    // count above 5 fails the read with a report, as does a list naming an entity of another kind;
    // a lane slot naming one is reported and left empty.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // teamIndex plus the id checksums of the seats, the unit lists, the lane slots and the team AI.
    void GetChecksum(int32_t& checksum) const override;

    // The player at a seat of the side; another index is reported and answers null.
    Entity* GetPlayer(int32_t index) const;
    int32_t GetPlayerCount() const { return players.Count(); }
    // Appends the player and answers its index within the side; a full side is reported and
    // answers -1.
    int32_t AddPlayer(Entity* player);
    // A player the side does not hold is reported.
    void RemovePlayer(Entity* player);
    // Whether every seat of a state read holds a player of this side.
    bool HoldsOnlyItsPlayers() const;
    // Forgets the seats, units and lane slots of a refused state read, whose references may name
    // anything.
    void ForgetPlayers();
    // The living heroes of the side's players, in seat order.
    EntityList GetLivingPlayerHeroes() const;

    // A unit of the side, as it is created or comes over from the other side: it joins the lists
    // it belongs to. A second inhibitor or wave spawner for a lane is reported and left out.
    void AddUnit(Entity* unit);
    // The unit leaves every list and slot of the side; a unit the side does not hold is left
    // alone.
    void RemoveUnit(Entity* unit);
    const EntityList& Units() const { return units; }
    const EntityList& Heroes() const { return heroes; }
    const EntityList& AbilityTargetLocations() const { return abilityTargetLocations; }

    // Lanes 0 to 2; another lane is reported and answers false.
    bool IsLaneInhibitorAlive(int32_t laneIndex) const;
    // The lane whose wave spawner the unit is, else -1.
    int32_t GetWaveSpawnerLaneIndex(const Entity* unit) const;
    // The wave spawner whose lane path (without its last point) passes nearest the position on the
    // ground; a lane without a spawner, spawn record or point group is skipped.
    Entity* FindNearestWaveSpawner(const Vector3& position) const;
    // Lane 0's towers, then lane 1's and lane 2's, then those outside the lanes.
    EntityList GetTowers() const;
    // The lanes' inhibitors, dead or alive, in lane order.
    EntityList GetLaneInhibitors() const;
    Entity* GetLaneInhibitor(int32_t laneIndex) const;
    Entity* GetWaveSpawner(int32_t laneIndex) const;
    const EntityList& GetLaneTowers(int32_t laneIndex) const;
    const EntityList& NonLaneTowers() const { return nonLaneTowers; }
    // The first living unit of the side with the trait Sanctuary.
    Entity* GetSanctuary() const;
    // The first unit of the side with the trait Keep, living unless includeDead.
    Entity* GetKeep(bool includeDead) const;
    // The side's ability target locations that pass the filters the ability lists for a valid
    // nearby unit, with its params at its current level; a location passing several is listed once
    // for each. An ability without that requirement is reported and answers none.
    EntityList GetValidAbilityTargetLocations(const Entity& ability) const;
    // The nearest ability target location on the ground strictly within the ability's valid
    // nearby unit range, whatever the ability's filters say.
    Entity* FindNearestAbilityTargetLocation(float x, float z, const Entity& ability) const;

    // Every 50 ticks: dead structures waiting to respawn come back once the script's structure
    // respawn time has run out (at once under the debug switch instantRespawnTimes).
    void UpdateDeadStructures();

    // The unit the side marked as its target hero, and the world time of the mark; neither is
    // archived. A unit that leaves the side stops being its target.
    void SetTargetHero(Entity* unit, float worldTime);
    Entity* GetTargetHero() const { return targetHero; }
    float GetTargetHeroTime() const { return targetHeroTime; }
    // 1 while the mark is fresh, falling to 0 over the world's fade duration as it runs out.
    float GetTargetHeroFade() const;
    // The display name of the world's team record of the side; empty without one.
    Name GetName() const;

    Entity* ThisEntity() const { return thisEntity; }

    // 0 or 1; -1 until the world's team set-up stores it.
    int32_t teamIndex = -1;
    TeamAi ai;

private:
    Entity* thisEntity;
    FixedVector<Entity*, kMaxPlayerCount> players;
    EntityList units;
    EntityList heroes;
    // A side's units change with a spawn or a death, far less often than once a tick, while
    // walking them cost most of the side's sum.
    KeptListChecksum<Entity*> unitsSum;
    KeptListChecksum<Entity*> heroesSum;
    EntityList abilityTargetLocations;
    FixedArray<Entity*, kLaneCount> laneInhibitors;
    FixedArray<Entity*, kLaneCount> waveSpawners;
    FixedArray<EntityList, kLaneCount> laneTowers;
    EntityList nonLaneTowers;
    Entity* targetHero = nullptr;
    float targetHeroTime = 0.0f;

    template <typename Io>
    void Visit(Io& io);
};

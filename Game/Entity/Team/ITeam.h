// The team kind's part: one side of a match. It keeps the side's players in seat order and every
// unit of the side in order of registration; the world fills both as it creates players and
// units. The side's heroes, lane structures, towers, ability target locations and team AI join in
// their places of the archive.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;

class ITeam : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxPlayerCount = 5;

    explicit ITeam(Entity* thisEntity);
    // The world has emptied the side's players by now.
    virtual ~ITeam();
    ITeam(const ITeam&) = delete;
    ITeam& operator=(const ITeam&) = delete;

    // "teamIndex", "playerCount" and one "player" per entry, "units"; references go through the
    // world's entity registry. A stored player count above 5 fails the read with a report.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // teamIndex plus the id checksums of the players and the units.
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
    // Forgets the seats of a refused state read, whose references may name anything.
    void ForgetPlayers() { players.Clear(); }

    // A unit of the side, as it is created or comes over from the other side.
    void AddUnit(Entity* unit);
    // A unit the side does not hold is left alone.
    void RemoveUnit(Entity* unit);
    const EntityList& Units() const { return units; }

    // The unit the side marked as its target hero, and the world time of the mark; neither is
    // archived. A unit that leaves the side stops being its target.
    void SetTargetHero(Entity* unit, float worldTime);
    Entity* GetTargetHero() const { return targetHero; }
    float GetTargetHeroTime() const { return targetHeroTime; }

    Entity* ThisEntity() const { return thisEntity; }

    // 0 or 1; -1 until the world's team set-up stores it.
    int32_t teamIndex = -1;

private:
    Entity* thisEntity;
    FixedVector<Entity*, kMaxPlayerCount> players;
    EntityList units;
    Entity* targetHero = nullptr;
    float targetHeroTime = 0.0f;
};

// The minions of a player, newest last. Every minion has left the list before the player goes.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/EntityList.h"

class Entity;

class PlayerUnits : public Archivable, public Checksummable
{
public:
    explicit PlayerUnits(Entity* thisEntity);
    ~PlayerUnits();
    PlayerUnits(const PlayerUnits&) = delete;
    PlayerUnits& operator=(const PlayerUnits&) = delete;

    // "minions" is archived as entity references through the world's entity registry, which
    // resolves them after the whole state is read; until the registry exists the record is empty.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The id checksum of the minions.
    void GetChecksum(int32_t& checksum) const override;

    int32_t Count() const { return minions.Count(); }
    const EntityList& Minions() const { return minions; }
    Entity* ThisEntity() const { return thisEntity; }

private:
    Entity* thisEntity;
    EntityList minions;
};

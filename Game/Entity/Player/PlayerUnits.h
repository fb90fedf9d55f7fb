// The minions of a player, newest last: the units created for the player that carry the Minion
// trait. Every minion has left the list before the player goes.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;

class PlayerUnits : public Archivable, public Checksummable
{
public:
    explicit PlayerUnits(Entity* thisEntity);
    ~PlayerUnits();
    PlayerUnits(const PlayerUnits&) = delete;
    PlayerUnits& operator=(const PlayerUnits&) = delete;

    // "minions": the unit references, inside a world state of a form that holds them; a state of
    // an earlier form leaves the list empty, as its host kept it.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The id checksum of the minions.
    void GetChecksum(int32_t& checksum) const override;
    // The kept sum GetChecksum answers, which the player gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return minionsSum; }

    // A unit the world created for this player: recorded when it has the Minion trait, suppression
    // not counted.
    void AddUnit(Entity* unit);
    // The unit leaves the world: it leaves the minions if listed. A minion of a state of an earlier
    // form was never listed and leaves nothing.
    void RemoveUnit(Entity* unit);
    // After a state read: whether every minion listed is a unit of this player with the Minion
    // trait, listed once; otherwise the units' release would leave entries behind.
    bool HoldsOnlyItsMinions() const;
    // A refused state read: the references may name anything; the list is emptied without
    // following them, and its units go with the world's units.
    void ForgetRefusedUnits()
    {
        minions.Clear();
        minionsSum.MarkChanged();
    }

    int32_t Count() const { return minions.Count(); }
    const EntityList& Minions() const { return minions; }
    Entity* ThisEntity() const { return thisEntity; }

    // Whether the world records the unit as a minion of its player.
    static bool IsMinion(const Entity& unit);

private:
    Entity* thisEntity;
    EntityList minions;
    // Marked wherever the list is written.
    PartKeptChecksum minionsSum;

    template <typename Io>
    void Visit(Io& io);
};

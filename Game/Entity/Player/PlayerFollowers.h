// The units that follow a player's hero as pets or as familiars, in attach order: the shared part
// of PlayerPets and PlayerFamiliars. Every unit in the list names the player back through its
// own pet or familiar component; the list is empty by the time the player goes.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;
class IUnit;
class UnitFollowedPlayer;

// The unit died or leaves the world: a pet is detached from its player, a familiar leaves its
// player's familiars.
void LeaveFollowedPlayers(Entity& unit);

class PlayerFollowers : public Archivable, public Checksummable
{
public:
    // "units": the unit references, inside a world state.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The id checksum of the units.
    void GetChecksum(int32_t& checksum) const override;
    // The kept sum GetChecksum answers, which the player gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return unitsSum; }

    // The player's hero died: every unit of the list is made dead, in order, with the list's
    // death type and no damage dealer.
    void KillAll();
    // The unit died or leaves the world: it leaves the list and no longer names the player.
    void OnUnitGone(Entity* unit);
    // After a state read: every unit of the list names the player again.
    void RestoreUnitLinks();
    // A refused state read: the list's references may name anything, and its units never named
    // the player back; the list is emptied without following them, and its units go with the
    // world's units.
    void ForgetRefusedUnits()
    {
        units.Clear();
        unitsSum.MarkChanged();
    }

    bool Contains(const Entity* unit) const { return units.Contains(const_cast<Entity*>(unit)); }
    int32_t Count() const { return units.Count(); }
    const EntityList& Units() const { return units; }

protected:
    using Link = UnitFollowedPlayer IUnit::*;

    // emptyText: the assertion of a list not empty when the player goes.
    PlayerFollowers(Entity* thisEntity, Link link, DeathType ownerDeathType, const char* emptyText);
    ~PlayerFollowers();
    PlayerFollowers(const PlayerFollowers&) = delete;
    PlayerFollowers& operator=(const PlayerFollowers&) = delete;

    // The attach query's answer: the unit joins the list, or is reported and left out.
    void AttachIfAllowed(bool canAttach, Entity* unit);
    // The unit must be in the list.
    void Remove(Entity* unit);
    UnitFollowedPlayer& LinkOf(Entity* unit) const;

    Entity* thisEntity;
    EntityList units;
    // Marked wherever the list is written.
    PartKeptChecksum unitsSum;

private:
    Link link;
    DeathType ownerDeathType;
    const char* emptyText;

    template <typename Io>
    void Visit(Io& io);
};

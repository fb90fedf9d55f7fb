// The unit component that names the player a unit follows as a pet (member `pet`, state key
// "pet") or as a familiar (member `familiar`, not archived: the player's familiars list restores
// it after a state read). The player's pets or familiars list holds the unit as long as this
// names the player.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/EntityChecksumTerms.h"

#include <cstdint>

class Entity;

class UnitFollowedPlayer : public Archivable, public Checksummable
{
public:
    // "player", an entity reference inside a world state.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The player's id, 0 for none.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(playerSum.Get([this] { return EntityIdTerm(player); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return playerSum; }

    Entity* Player() const { return player; }
    void SetPlayer(Entity* newPlayer)
    {
        player = newPlayer;
        playerSum.MarkChanged();
    }

private:
    Entity* player = nullptr;
    // Marked where the player is set or read; a player keeps its id while units follow it.
    PartKeptChecksum playerSum;

    template <typename Io>
    void Visit(Io& io);
};

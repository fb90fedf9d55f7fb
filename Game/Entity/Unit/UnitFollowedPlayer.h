// The unit component that names the player a unit follows as a pet (member `pet`, state key
// "pet") or as a familiar (member `familiar`, not archived: the player's familiars list restores
// it after a state read). The player's pets or familiars list holds the unit as long as this
// names the player.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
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
    void GetChecksum(int32_t& checksum) const override { checksum = static_cast<int32_t>(EntityIdTerm(player)); }

    Entity* Player() const { return player; }
    void SetPlayer(Entity* newPlayer) { player = newPlayer; }

private:
    Entity* player = nullptr;

    template <typename Io>
    void Visit(Io& io);
};

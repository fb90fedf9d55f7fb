/*
 * Passes the entity's archive, restore, release and checksum calls on to the player part it holds
 * by value.
 */
#include "Game/Entity/Player/PlayerEntity.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Player/PlayerEntityDef.h"

// A null definition is handed on as null, since forming a member's address through it would be
// undefined.
PlayerEntity::PlayerEntity(PlayerEntityDef* def)
    : Entity(def)
    , player(this, def != nullptr ? &def->iPlayerDef : nullptr)
{
}

PlayerEntity::~PlayerEntity() = default;

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerEntity)

template <typename Io>
void PlayerEntity::Visit(Io& io)
{
    io.Inline(player);
}

void PlayerEntity::RestoreNonArchivableState()
{
    Entity::RestoreNonArchivableState();
    player.familiars.RestoreUnitLinks();
    player.items.RestoreNonArchivableState();
}

void PlayerEntity::OnReleased()
{
    player.items.ReleaseAll();
    player.shopTransactionHistory.Clear();
    Entity::OnReleased();
}

void PlayerEntity::GetChecksum(int32_t& checksum) const
{
    player.GetChecksum(checksum);
}

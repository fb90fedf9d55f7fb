#include "Game/Entity/Player/PlayerEntity.h"

#include "Game/Entity/Player/PlayerEntityDef.h"

PlayerEntity::PlayerEntity(PlayerEntityDef* def)
    : Entity(def)
    , player(this, def != nullptr ? &def->iPlayerDef : nullptr)
{
}

PlayerEntity::~PlayerEntity() = default;

void PlayerEntity::Read(Archive& archive)
{
    player.Read(archive);
}

void PlayerEntity::Write(Archive& archive)
{
    player.Write(archive);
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

#include "Game/Entity/Player/PlayerShopTransactionItem.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Entities/WorldEntities.h"

void PlayerShopTransactionItem::Read(Archive& archive)
{
    WorldEntities::ReadProxyEntityReference(archive, "proxyItem", &proxyItem);
    archive.ReadInt("stackCount", stackCount);
    archive.ReadInt("slotIndex", slotIndex);
}

void PlayerShopTransactionItem::Write(Archive& archive)
{
    WorldEntities::WriteProxyEntityReference(archive, "proxyItem", proxyItem);
    archive.WriteInt("stackCount", stackCount);
    archive.WriteInt("slotIndex", slotIndex);
}

void PlayerShopTransactionItem::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = static_cast<uint32_t>(stackCount) + static_cast<uint32_t>(slotIndex);
    if (proxyItem != nullptr)
        sum += static_cast<uint32_t>(proxyItem->Def()->entityDefId.ResolvedIndex(false));
    checksum = static_cast<int32_t>(sum);
}

/*
 * Archives one moved item and adds it up for checksums. Reading and writing share the one Visit,
 * so the order of its fields is the stored order for both.
 */
#include "Game/Entity/Player/PlayerShopTransactionItem.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(PlayerShopTransactionItem)

template <typename Io>
void PlayerShopTransactionItem::Visit(Io& io)
{
    io.ProxyEntityReference("proxyItem", proxyItem);
    io.Int("stackCount", stackCount);
    io.Int("slotIndex", slotIndex);
}

void PlayerShopTransactionItem::GetChecksum(int32_t& checksum) const
{
    // Added as unsigned so that wrap-around is well defined: the default entry, 1 stack at slot
    // -1, comes to 0.
    uint32_t sum = static_cast<uint32_t>(stackCount) + static_cast<uint32_t>(slotIndex);
    if (proxyItem != nullptr)
        sum += static_cast<uint32_t>(proxyItem->Def()->entityDefId.ResolvedIndex(false));
    checksum = static_cast<int32_t>(sum);
}

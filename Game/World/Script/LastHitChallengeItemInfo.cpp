/*
 * Archives an item entry through one Visit and sums it into a checksum that depends on which
 * definition the entry names, not on the proxy's address.
 */
#include "Game/World/Script/LastHitChallengeItemInfo.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(LastHitChallengeItemInfo)

template <typename Io>
void LastHitChallengeItemInfo::Visit(Io& io)
{
    io.ProxyEntityReference("proxyItem", proxyItem);
    io.Int("count", count);
}

void LastHitChallengeItemInfo::GetChecksum(int32_t& checksum) const
{
    // Unsigned, so the sum may wrap without undefined behaviour.
    uint32_t sum = static_cast<uint32_t>(count);
    if (proxyItem != nullptr)
        sum += static_cast<uint32_t>(proxyItem->Def()->entityDefId.ResolvedIndex(false));
    checksum = static_cast<int32_t>(sum);
}

#include "Game/World/Script/LastHitChallengeItemInfo.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Entities/WorldEntities.h"

void LastHitChallengeItemInfo::Read(Archive& archive)
{
    WorldEntities::ReadProxyEntityReference(archive, "proxyItem", &proxyItem);
    archive.ReadInt("count", count);
}

void LastHitChallengeItemInfo::Write(Archive& archive)
{
    WorldEntities::WriteProxyEntityReference(archive, "proxyItem", proxyItem);
    archive.WriteInt("count", count);
}

void LastHitChallengeItemInfo::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = static_cast<uint32_t>(count);
    if (proxyItem != nullptr)
        sum += static_cast<uint32_t>(proxyItem->Def()->entityDefId.ResolvedIndex(false));
    checksum = static_cast<int32_t>(sum);
}

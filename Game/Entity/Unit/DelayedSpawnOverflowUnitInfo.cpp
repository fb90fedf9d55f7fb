/*
 * Archives one pending creep and adds its three fields up into a checksum.
 */
#include "Game/Entity/Unit/DelayedSpawnOverflowUnitInfo.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(DelayedSpawnOverflowUnitInfo)

template <typename Io>
void DelayedSpawnOverflowUnitInfo::Visit(Io& io)
{
    io.ProxyEntityReference("proxySpawnUnit", proxySpawnUnit);
    io.Float("spawnTime", spawnTime);
    io.Vector3("spawnPosition", spawnPosition);
}

void DelayedSpawnOverflowUnitInfo::GetChecksum(int32_t& checksum) const
{
    // The proxy counts by its definition's index, because a pointer's value can differ between
    // processes and would make equal states disagree.
    checksum = static_cast<int32_t>(ProxyDefIndexTerm(proxySpawnUnit) + ElementChecksum(spawnTime) +
                                    ElementChecksum(spawnPosition));
}

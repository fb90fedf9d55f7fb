#include "Game/Entity/Unit/DelayedSpawnOverflowUnitInfo.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/World/Entities/WorldEntities.h"

void DelayedSpawnOverflowUnitInfo::Read(Archive& archive)
{
    WorldEntities::ReadProxyEntityReference(archive, "proxySpawnUnit", &proxySpawnUnit);
    archive.ReadFloat("spawnTime", spawnTime);
    archive.ReadVector3("spawnPosition", spawnPosition);
}

void DelayedSpawnOverflowUnitInfo::Write(Archive& archive)
{
    WorldEntities::WriteProxyEntityReference(archive, "proxySpawnUnit", proxySpawnUnit);
    archive.WriteFloat("spawnTime", spawnTime);
    archive.WriteVector3("spawnPosition", spawnPosition);
}

void DelayedSpawnOverflowUnitInfo::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ProxyDefIndexTerm(proxySpawnUnit) + ElementChecksum(spawnTime) +
                                    ElementChecksum(spawnPosition));
}

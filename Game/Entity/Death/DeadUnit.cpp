#include "Game/Entity/Death/DeadUnit.h"

#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/World/Entities/WorldEntities.h"

ListNodeFactory* g_deadUnitListNodeFactory = nullptr;

ListNodeFactory* CreateDeadUnitListNodeFactory()
{
    return new ListNodeFactory("DeadUnitPoolListNodeFactory", DeadUnitList::kNodeSize, DeadUnit::kNodeFactoryCapacity);
}

void DeadUnit::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    entities->ReadEntityReference(archive, "deadUnit", &deadUnit, EntityType::Unit, true);
    ReadEnum(archive, "deathType", deathType);
    entities->ReadEntityReference(archive, "damageDealer", &damageDealer, EntityType::Unit);
    archive.ReadInt("damageDealerOwnerIndex", damageDealerOwnerIndex);
    archive.ReadObject("damageInfo", damageInfo);
    WorldEntities::ReadProxyEntityReference(archive, "proxyRootSourceAbility", &proxyRootSourceAbility);
    WorldEntities::ReadProxyEntityReference(archive, "proxySourceAbility", &proxySourceAbility);
}

void DeadUnit::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    entities->WriteEntityReference(archive, "deadUnit", &deadUnit);
    WriteEnum(archive, "deathType", deathType);
    entities->WriteEntityReference(archive, "damageDealer", &damageDealer);
    archive.WriteInt("damageDealerOwnerIndex", damageDealerOwnerIndex);
    archive.WriteObject("damageInfo", damageInfo);
    WorldEntities::WriteProxyEntityReference(archive, "proxyRootSourceAbility", proxyRootSourceAbility);
    WorldEntities::WriteProxyEntityReference(archive, "proxySourceAbility", proxySourceAbility);
}

void DeadUnit::GetChecksum(int32_t& checksum) const
{
    int32_t info = 0;
    damageInfo.GetChecksum(info);
    const uint32_t sum = EntityIdTerm(deadUnit) + static_cast<uint32_t>(deathType) + EntityIdTerm(damageDealer) +
                         static_cast<uint32_t>(damageDealerOwnerIndex) + static_cast<uint32_t>(info) +
                         ProxyDefIndexTerm(proxyRootSourceAbility) + ProxyDefIndexTerm(proxySourceAbility);
    checksum = static_cast<int32_t>(sum);
}

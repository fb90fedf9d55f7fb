#include "Game/Entity/Death/DeadUnit.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Entities/WorldEntities.h"

ListNodeFactory* g_deadUnitListNodeFactory = nullptr;

ListNodeFactory* CreateDeadUnitListNodeFactory()
{
    return new ListNodeFactory("DeadUnitPoolListNodeFactory", DeadUnitList::kNodeSize, DeadUnit::kNodeFactoryCapacity);
}

namespace
{
uint32_t IdOf(const Entity* entity)
{
    return entity != nullptr ? static_cast<uint32_t>(entity->GetId()) : 0u;
}

uint32_t DefIndexOf(const Entity* proxy)
{
    if (proxy == nullptr || proxy->Def() == nullptr)
        return 0u;
    return static_cast<uint32_t>(proxy->Def()->entityDefId.ResolvedIndex(false));
}
} // namespace

void DeadUnit::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    entities->ReadEntityReference(archive, "deadUnit", &deadUnit);
    ReadEnum(archive, "deathType", deathType);
    entities->ReadEntityReference(archive, "damageDealer", &damageDealer);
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
    const uint32_t sum = IdOf(deadUnit) + static_cast<uint32_t>(deathType) + IdOf(damageDealer) +
                         static_cast<uint32_t>(damageDealerOwnerIndex) + static_cast<uint32_t>(info) +
                         DefIndexOf(proxyRootSourceAbility) + DefIndexOf(proxySourceAbility);
    checksum = static_cast<int32_t>(sum);
}

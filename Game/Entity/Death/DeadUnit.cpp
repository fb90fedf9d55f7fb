/*
 * Archives and checksums the record of a unit waiting for its death to be processed, and creates
 * the node factory for lists of such records. Entities are written as references resolved through
 * the world's registry, not as objects of their own.
 */
#include "Game/Entity/Death/DeadUnit.h"

#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

ListNodeFactory* g_deadUnitListNodeFactory = nullptr;

ListNodeFactory* CreateDeadUnitListNodeFactory()
{
    return new ListNodeFactory("DeadUnitPoolListNodeFactory", DeadUnitList::kNodeSize, DeadUnit::kNodeFactoryCapacity);
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(DeadUnit)

template <typename Io>
void DeadUnit::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    // References cannot be resolved without the registry, so nothing at all is visited then, not
    // even the plain fields.
    if (entities == nullptr)
        return;
    io.EntityReference(*entities, "deadUnit", &deadUnit, EntityType::Unit, true);
    io.Enum("deathType", deathType);
    io.EntityReference(*entities, "damageDealer", &damageDealer, EntityType::Unit);
    io.Int("damageDealerOwnerIndex", damageDealerOwnerIndex);
    io.Object("damageInfo", damageInfo);
    io.ProxyEntityReference("proxyRootSourceAbility", proxyRootSourceAbility);
    io.ProxyEntityReference("proxySourceAbility", proxySourceAbility);
}

void DeadUnit::GetChecksum(int32_t& checksum) const
{
    // The damage info reports its sum through an out parameter, so it is fetched first and then
    // added as one term.
    int32_t info = 0;
    damageInfo.GetChecksum(info);
    const uint32_t sum = EntityIdTerm(deadUnit) + static_cast<uint32_t>(deathType) + EntityIdTerm(damageDealer) +
                         static_cast<uint32_t>(damageDealerOwnerIndex) + static_cast<uint32_t>(info) +
                         ProxyDefIndexTerm(proxyRootSourceAbility) + ProxyDefIndexTerm(proxySourceAbility);
    checksum = static_cast<int32_t>(sum);
}

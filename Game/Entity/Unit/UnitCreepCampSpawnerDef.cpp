/*
 * Stores the spawner part of a unit definition and checks that the camps it names really are creep
 * camps. Visit fixes the field order for reading and writing; Validate resolves ids through the
 * other definitions and reports problems without changing the fields.
 */
#include "Game/Entity/Unit/UnitCreepCampSpawnerDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/DefinitionLimits.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

namespace
{
// A definition that resolves and is not a camp; one that does not resolve was reported already.
bool NamesOtherThanCamp(const EntityDefId& id)
{
    // Neither an empty id nor an unresolved one counts as a wrong camp, which spares the latter a
    // second report.
    if (id.IsEmpty() || !id.IsValid())
        return false;
    const Entity* proxy = id.GetProxyEntity();
    return proxy == nullptr || proxy->IUnit() == nullptr || !proxy->IUnit()->Def()->creepCamp.isCreepCamp;
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(UnitCreepCampSpawnerDef)

template <typename Io>
void UnitCreepCampSpawnerDef::Visit(Io& io)
{
    io.Bool("isCreepCampSpawner", isCreepCampSpawner);
    if (!isCreepCampSpawner)
        return;
    io.Field("creepCampDef", creepCampDef);
    io.Object("baitedCreepCampDefs", baitedCreepCampDefs);
    // Negative times are accepted. The default of -1 is already past when the world time is 0, so
    // such a spawner need not wait for its first camp.
    io.Float("initialSpawnTime", initialSpawnTime, -DefinitionLimits::kMaxSeconds, DefinitionLimits::kMaxSeconds);
    io.Bool("doesInfinitelyRespawn", doesInfinitelyRespawn);
    // The key is present only for a respawning spawner, so the flag has to be visited before it.
    if (doesInfinitelyRespawn)
        io.Float("respawnTime", respawnTime, -DefinitionLimits::kMaxSeconds, DefinitionLimits::kMaxSeconds);
    io.List("cannotSpawnWhenTheseQuestsActiveCount", "questType", cannotSpawnWhenTheseQuestsActive);
    io.List("canOnlySpawnWhenTheseQuestsActiveCount", "questType", canOnlySpawnWhenTheseQuestsActive);
}

void UnitCreepCampSpawnerDef::Validate(const EntityDef* owner) const
{
    if (!isCreepCampSpawner)
        return;
    const FixedString<kEntityDefTextCapacity> ownerName =
        owner != nullptr ? owner->ToString() : FixedString<kEntityDefTextCapacity>();
    // Resolved before the check below, which passes over ids that are not valid.
    creepCampDef.ResolveOrFailForDef(owner);
    if (NamesOtherThanCamp(creepCampDef))
        REPORT_ERROR("%s specifies %s but it is not a creep camp.", ownerName.GetBuffer(), creepCampDef.GetName());
    EntityDefId::ResolveAllForDef(baitedCreepCampDefs.ids, owner);
    for (const EntityDefId& bait : baitedCreepCampDefs.ids)
    {
        if (NamesOtherThanCamp(bait))
            REPORT_ERROR("%s specifies %s as a baited camp but it is not a creep camp.", ownerName.GetBuffer(),
                         bait.GetName());
    }
}

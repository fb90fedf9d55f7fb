#include "Game/Entity/Unit/UnitCreepCampSpawnerDef.h"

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
    if (id.IsEmpty() || !id.IsValid())
        return false;
    const Entity* proxy = id.GetProxyEntity();
    return proxy == nullptr || proxy->IUnit() == nullptr || !proxy->IUnit()->Def()->creepCamp.isCreepCamp;
}
} // namespace

void UnitCreepCampSpawnerDef::Read(Archive& archive)
{
    archive.ReadBool("isCreepCampSpawner", isCreepCampSpawner);
    if (!isCreepCampSpawner)
        return;
    archive.ReadField("creepCampDef", creepCampDef);
    archive.ReadObject("baitedCreepCampDefs", baitedCreepCampDefs);
    archive.ReadFloatInRange("initialSpawnTime", initialSpawnTime, -DefinitionLimits::kMaxSeconds,
                             DefinitionLimits::kMaxSeconds);
    archive.ReadBool("doesInfinitelyRespawn", doesInfinitelyRespawn);
    if (doesInfinitelyRespawn)
        archive.ReadFloatInRange("respawnTime", respawnTime, -DefinitionLimits::kMaxSeconds,
                                 DefinitionLimits::kMaxSeconds);
    ReadFixedVector(archive, "cannotSpawnWhenTheseQuestsActiveCount", "questType", cannotSpawnWhenTheseQuestsActive);
    ReadFixedVector(archive, "canOnlySpawnWhenTheseQuestsActiveCount", "questType", canOnlySpawnWhenTheseQuestsActive);
}

void UnitCreepCampSpawnerDef::Write(Archive& archive)
{
    archive.WriteBool("isCreepCampSpawner", isCreepCampSpawner);
    if (!isCreepCampSpawner)
        return;
    archive.WriteField("creepCampDef", creepCampDef);
    archive.WriteObject("baitedCreepCampDefs", baitedCreepCampDefs);
    archive.WriteFloat("initialSpawnTime", initialSpawnTime);
    archive.WriteBool("doesInfinitelyRespawn", doesInfinitelyRespawn);
    if (doesInfinitelyRespawn)
        archive.WriteFloat("respawnTime", respawnTime);
    WriteFixedVector(archive, "cannotSpawnWhenTheseQuestsActiveCount", "questType", cannotSpawnWhenTheseQuestsActive);
    WriteFixedVector(archive, "canOnlySpawnWhenTheseQuestsActiveCount", "questType", canOnlySpawnWhenTheseQuestsActive);
}

void UnitCreepCampSpawnerDef::Validate(const EntityDef* owner) const
{
    if (!isCreepCampSpawner)
        return;
    const FixedString<kEntityDefTextCapacity> ownerName =
        owner != nullptr ? owner->ToString() : FixedString<kEntityDefTextCapacity>();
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

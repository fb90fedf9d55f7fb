#include "Game/World/Action/CreateSkillshotProjectileAtomic.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

void CreateSkillshotProjectileAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "targetingType", targetingType);
    projectile.Read(archive);
    ReadTail(archive);
}

void CreateSkillshotProjectileAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "targetingType", targetingType);
    projectile.Write(archive);
    WriteTail(archive);
}

void CreateSkillshotProjectileAtomic::ReadTail(Archive& archive)
{
    archive.ReadBool("hasRange", hasRange);
    if (hasRange)
        ReadEnum(archive, "rangeValue", rangeValue);
    archive.ReadFloat("overheadOverrideOffset", overheadOverrideOffset);
}

void CreateSkillshotProjectileAtomic::WriteTail(Archive& archive)
{
    archive.WriteBool("hasRange", hasRange);
    if (hasRange)
        WriteEnum(archive, "rangeValue", rangeValue);
    archive.WriteFloat("overheadOverrideOffset", overheadOverrideOffset);
}

void CreateSkillshotProjectileAtomic::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    projectile.ResolveReferences(resolvedBuffDefs);
}

WorldActionResult CreateSkillshotProjectileAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    const Entity* spawner = params.currentSpawner;
    if (spawner == nullptr || spawner->IUnit() == nullptr)
        return result;
    projectile.Launch(params, spawner->IUnit()->basis.Basis().position, spawner,
                      params.GetTargetPoint(targetingType, hasRange, rangeValue), result.createdBuff);
    return result;
}

void CreateSkillshotProjectileAtomic::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property,
                                                    const void*) const
{
    QueryRangeThenProjectile(query, property);
}

void CreateSkillshotProjectileAtomic::QueryRangeThenProjectile(WorldActionPropertyQuery& query,
                                                               WorldActionProperty property) const
{
    if (property == WorldActionProperty::Range)
    {
        if (!hasRange)
            return;
        query.value = rangeValue;
        query.found = true;
        return;
    }
    projectile.QueryProperty(query, property);
}

void CreateSkillshotProjectileAtomic::Validate(const EntityDef& def) const
{
    projectile.Validate(def, "CreateSkillshotProjectile");
}

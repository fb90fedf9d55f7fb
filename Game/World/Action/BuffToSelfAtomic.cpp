/*
 * Holds the shared work of the actions that buff their own unit: resolving and checking the buff
 * kind, answering queries about it, and adding the buff. Derived actions choose the target point
 * and call AddToSpawner.
 */
#include "Game/World/Action/BuffToSelfAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionBuffApplication.h"
#include "Game/World/Action/WorldActionParams.h"

void BuffToSelfAtomic::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    WorldActionBuffApplication::ResolveReferences(buff, resolvedBuffDefs);
}

void BuffToSelfAtomic::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void*) const
{
    // An unresolved kind still counts as found, with a null entity, whereas a range without
    // hasRange leaves the query untouched.
    if (property == WorldActionProperty::AppliedBuff)
    {
        query.entity = buff.IsValid() ? buff.GetProxyEntity() : nullptr;
        query.found = true;
    }
    else if (property == WorldActionProperty::Range && hasRange)
    {
        query.value = rangeValue;
        query.found = true;
    }
}

void BuffToSelfAtomic::Validate(const EntityDef& def) const
{
    if (!buff.IsValid())
    {
        REPORT_ERROR("EntityDefId not found: %s", buff.GetName());
        // Stops here so that an unresolved id is not looked up and reported a second time below.
        return;
    }
    if (IBuffDef::FromDef(buff.EntityDef()) == nullptr)
        REPORT_ERROR("%s names %s, which is not a buff", def.entityDefId.GetName(), buff.GetName());
}

WorldActionResult BuffToSelfAtomic::AddToSpawner(const WorldActionParams& params, const Vector3& targetPoint) const
{
    WorldActionResult result;
    Entity* spawner = params.currentSpawner;
    // A missing spawner is reported, but one that is dead or not a unit is passed over quietly; in
    // each case the result comes back without a created buff. The null test must stay first, as
    // the others dereference the spawner.
    if (!ASSERT_AS(spawner != NULL, "params.currentSpawner != NULL") || spawner->IUnit() == nullptr ||
        spawner->IUnit()->death.IsDead())
        return result;
    BuffSetup setup = WorldActionBuffApplication::Setup(params, spawner);
    // Must follow Setup, whose returned record it overwrites with the point the derived action
    // chose.
    setup.targetPoint = targetPoint;
    Entity* proxy = buff.IsValid() ? buff.GetProxyEntity() : nullptr;
    result.createdBuff = spawner->IUnit()->buffs.AddBuff(proxy, setup, copyParentBuffValues);
    return result;
}

/*
 * Launches a projectile from the current spawner's position at a target point that the params work
 * out from the targeting type and the optional range. The tail of the field visit and the range
 * query are separate methods, which the arc variant calls for its own fields and answers.
 */
#include "Game/World/Action/CreateSkillshotProjectileAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(CreateSkillshotProjectileAtomic)

template <typename Io>
void CreateSkillshotProjectileAtomic::Visit(Io& io)
{
    io.Enum("targetingType", targetingType);
    io.Inline(projectile);
    VisitTail(io);
}

void CreateSkillshotProjectileAtomic::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    projectile.ResolveReferences(resolvedBuffDefs);
}

WorldActionResult CreateSkillshotProjectileAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    const Entity* spawner = params.currentSpawner;
    // Without a spawner that is a unit there is no start position, so the action ends quietly with
    // an empty result.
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
        // Without a range the query stays unanswered; it is not passed on to the projectile's
        // fields.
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

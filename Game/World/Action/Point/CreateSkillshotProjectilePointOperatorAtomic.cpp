/*
 * Launches a projectile whose fields and behaviour live in an embedded record shared through
 * forwarding calls. Apply starts it at the operator's point, aims it at the params' target point
 * and returns the buff that Launch hands back. Property queries go to the record too, except for
 * the bounding radius, which is answered here.
 */
#include "Game/World/Action/Point/CreateSkillshotProjectilePointOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(CreateSkillshotProjectilePointOperatorAtomic)

template <typename Io>
void CreateSkillshotProjectilePointOperatorAtomic::Visit(Io& io)
{
    io.Inline(projectile);
    io.Float("overheadOverrideOffset", overheadOverrideOffset);
}

void CreateSkillshotProjectilePointOperatorAtomic::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    // The buff steers the projectile's whole flight: its actions must resolve like any applied buff's.
    projectile.ResolveReferences(resolvedBuffDefs);
}

WorldActionResult CreateSkillshotProjectilePointOperatorAtomic::Apply(const WorldActionParams& params,
                                                                      const Vector3& point, Entity* entity,
                                                                      float delayTime, float travelTime) const
{
    // The launch takes neither time, so data that supplies one is reported here instead of being
    // silently dropped.
    AssertActsNow(delayTime, travelTime);
    WorldActionResult result;
    projectile.Launch(params, point, entity, params.targetPoint, result.createdBuff);
    return result;
}

void CreateSkillshotProjectilePointOperatorAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                                 WorldActionProperty property) const
{
    if (property == WorldActionProperty::BoundingRadius)
    {
        // With other bounds the query stays unanswered, and the projectile is not asked either,
        // because this branch always returns.
        if (projectile.boundsType != WorldActionCreatedEntityBoundsType::BoundingRadius)
            return;
        query.value = projectile.projectileBoundingRadiusValue;
        query.found = true;
        return;
    }
    projectile.QueryProperty(query, property);
}

void CreateSkillshotProjectilePointOperatorAtomic::Validate(const EntityDef& def) const
{
    projectile.Validate(def, "CreateSkillshotProjectile");
}

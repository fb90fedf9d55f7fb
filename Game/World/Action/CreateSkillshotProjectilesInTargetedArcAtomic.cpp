/*
 * Spreads several projectiles over an arc centred on a looked-up direction. Execute checks the
 * spawner, the count and the direction before it launches anything, so a refused action leaves no
 * partial fan. The angles decide only where each projectile starts: every launch gets the same
 * target point. Range and projectile queries go on to the base class's shared helper.
 */
#include "Game/World/Action/CreateSkillshotProjectilesInTargetedArcAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Action/WorldActionParams.h"

namespace
{
// Pi divided by 180.
constexpr float kSkillshotRadiansPerDegree = 0.017453293f;
}

DEFINE_READ_WRITE_THROUGH_VISIT(CreateSkillshotProjectilesInTargetedArcAtomic)

template <typename Io>
void CreateSkillshotProjectilesInTargetedArcAtomic::Visit(Io& io)
{
    // The arc's own fields sit between the targeting type and the projectile, so the base class's
    // Visit cannot be reused whole; only the tail is shared.
    io.Enum("targetingType", targetingType);
    io.Enum("arcTargetDirectionValue", arcTargetDirectionValue);
    io.Enum("angleOfEffectValue", angleOfEffectValue);
    io.Enum("radiusValue", radiusValue);
    io.Enum("projectileCountValue", projectileCountValue);
    io.Enum("projectileSpawnRadiusValue", projectileSpawnRadiusValue);
    io.Inline(projectile);
    VisitTail(io);
}

WorldActionResult CreateSkillshotProjectilesInTargetedArcAtomic::Execute(const WorldActionParams& params)
{
    const Entity* spawner = params.currentSpawner;
    if (spawner == nullptr || spawner->IUnit() == nullptr)
        return WorldActionResult();
    const int32_t count = CreatedEntities::Count(params.GetValue(projectileCountValue, nullptr, nullptr));
    // The division by count - 1 below relies on this check: a single projectile would divide by
    // zero.
    if (!ASSERT_AS(count > 1, "projectileCount > 1"))
        return WorldActionResult();
    const WorldActionVector3Result direction =
        params.GetVector3(arcTargetDirectionValue, nullptr, nullptr, Vector3(0.0f, 0.0f, 0.0f));
    if (!direction.isValid)
        return WorldActionResult();
    const float angle = params.GetValue(angleOfEffectValue, nullptr, nullptr);
    // Both ends of the arc get a projectile, so there is one gap fewer than projectiles. An angle
    // of 60 with a count of 4 gives a step of 20 and turns of -30, -10, 10 and 30 degrees.
    const float step = angle / static_cast<float>(count - 1);
    const float spawnRadius = params.GetValue(projectileSpawnRadiusValue, nullptr, nullptr);
    const Vector3 origin = spawner->IUnit()->basis.Basis().position;
    const Vector3 targetPoint = params.GetTargetPoint(targetingType, hasRange, rangeValue);
    for (int32_t k = 0; k < count; ++k)
    {
        Matrix33 turn;
        turn.SetRotationY((static_cast<float>(k) * step - angle * 0.5f) * kSkillshotRadiansPerDegree);
        Vector3 heading;
        Matrix33::Transform(&heading, direction.value, turn);
        Entity* buff = nullptr;
        // The start point is the turned direction times the spawn radius, so it lies exactly that
        // radius out when the direction has length 1. The buff goes to a local that is dropped
        // after each launch.
        projectile.Launch(params, origin + heading * spawnRadius, spawner, targetPoint, buff);
    }
    return WorldActionResult();
}

void CreateSkillshotProjectilesInTargetedArcAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                                  WorldActionProperty property, const void*) const
{
    // Execute places projectiles by the spawn radius value; this other radius is what a query
    // gets.
    if (property == WorldActionProperty::Radius)
    {
        query.value = radiusValue;
        query.found = true;
        return;
    }
    QueryRangeThenProjectile(query, property);
}

void CreateSkillshotProjectilesInTargetedArcAtomic::Validate(const EntityDef& def) const
{
    projectile.Validate(def, "CreateSkillshotProjectilesInTargetedArc");
}

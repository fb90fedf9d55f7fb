/*
 * Builds a flat sector at the current spawner from a direction, an angle and a radius, and hands
 * ApplyAround a test that keeps the units whose circle meets it. Height plays no part in that
 * test. A spawner that is not a unit, or a direction that is invalid or vertical, gives an empty
 * result.
 */
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesInTargetedArcAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Circle2.h"

namespace
{
constexpr float kArcRadiansPerDegree = 0.017453293f;

// Drops the height: the y of the returned vector is the world's z.
Vector2 ArcGround(const Vector3& v)
{
    return Vector2(v.x, v.z);
}
}

DEFINE_READ_WRITE_THROUGH_VISIT(UseEntityOperatorsOnEntitiesInTargetedArcAtomic)

template <typename Io>
void UseEntityOperatorsOnEntitiesInTargetedArcAtomic::Visit(Io& io)
{
    io.Enum("targetingType", targetingType);
    io.Enum("arcTargetDirectionValue", arcTargetDirectionValue);
    io.Enum("secondaryActor", secondaryActor);
    io.Enum("angleOfEffectValue", angleOfEffectValue);
    io.Enum("radiusValue", radiusValue);
    io.Inline(lerp);
    io.Inline(travelTime);
    io.Inline(count);
    io.Inline(operators);
}

WorldActionResult UseEntityOperatorsOnEntitiesInTargetedArcAtomic::Execute(const WorldActionParams& params)
{
    Entity* origin = params.currentSpawner;
    const IUnit* originUnit = UnitOf(origin);
    if (originUnit == nullptr)
        return WorldActionResult();
    const Vector3& apex = originUnit->basis.Basis().position;
    const WorldActionVector3Result direction = params.GetVector3(arcTargetDirectionValue, nullptr, nullptr, apex);
    if (!direction.isValid)
        return WorldActionResult();
    // Flattened before it is normalized, so a slope does not shorten the axis: (3, 4, 0) becomes
    // (3, 0) and then (1, 0).
    Vector2 axis = ArcGround(direction.value);
    // A direction straight up or down points nowhere on the ground: there is no sector.
    if (!(axis.LengthSquared() > 0.0f))
        return WorldActionResult();
    axis.Normalize();
    // Looked up once, so the search and the sector test use the same radius.
    const float radius = params.GetValue(radiusValue, nullptr, nullptr);
    return ApplyAround(params, origin, radius, TargetCount::SortRule::UnlessMinusOne,
                       [&](Entity* primary, Entity* secondary) {
                           const IUnit& unit = *primary->IUnit();
                           // The value is the whole opening, while the cone test takes the angle
                           // to either side of the axis: 90 degrees gives 45, about 0.785 radians.
                           // It is looked up per unit, so it may vary with the primary and the
                           // secondary.
                           const float halfAngle =
                               params.GetValue(angleOfEffectValue, primary, secondary) * 0.5f * kArcRadiansPerDegree;
                           const Circle2 circle(ArcGround(unit.basis.Basis().position),
                                                unit.movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction));
                           return circle.IntersectsCone(ArcGround(apex), axis, halfAngle, radius);
                       });
}

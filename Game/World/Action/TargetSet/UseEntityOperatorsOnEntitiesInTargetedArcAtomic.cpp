#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesInTargetedArcAtomic.h"

#include "Core/Math/Circle2.h"

namespace
{
constexpr float kArcRadiansPerDegree = 0.017453293f;

Vector2 ArcGround(const Vector3& v)
{
    return Vector2(v.x, v.z);
}
}

void UseEntityOperatorsOnEntitiesInTargetedArcAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "targetingType", targetingType);
    ReadEnum(archive, "arcTargetDirectionValue", arcTargetDirectionValue);
    ReadEnum(archive, "secondaryActor", secondaryActor);
    ReadEnum(archive, "angleOfEffectValue", angleOfEffectValue);
    ReadEnum(archive, "radiusValue", radiusValue);
    lerp.Read(archive);
    travelTime.Read(archive);
    count.Read(archive);
    operators.Read(archive);
}

void UseEntityOperatorsOnEntitiesInTargetedArcAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "targetingType", targetingType);
    WriteEnum(archive, "arcTargetDirectionValue", arcTargetDirectionValue);
    WriteEnum(archive, "secondaryActor", secondaryActor);
    WriteEnum(archive, "angleOfEffectValue", angleOfEffectValue);
    WriteEnum(archive, "radiusValue", radiusValue);
    lerp.Write(archive);
    travelTime.Write(archive);
    count.Write(archive);
    operators.Write(archive);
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
    Vector2 axis = ArcGround(direction.value);
    // A direction straight up or down points nowhere on the ground: there is no sector.
    if (!(axis.LengthSquared() > 0.0f))
        return WorldActionResult();
    axis.Normalize();
    const float radius = params.GetValue(radiusValue, nullptr, nullptr);
    return ApplyAround(params, origin, radius, TargetCount::SortRule::UnlessMinusOne,
                       [&](Entity* primary, Entity* secondary) {
                           const IUnit& unit = *primary->IUnit();
                           const float halfAngle =
                               params.GetValue(angleOfEffectValue, primary, secondary) * 0.5f * kArcRadiansPerDegree;
                           const Circle2 circle(ArcGround(unit.basis.Basis().position),
                                                unit.movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction));
                           return circle.IntersectsCone(ArcGround(apex), axis, halfAngle, radius);
                       });
}

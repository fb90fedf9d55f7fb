#include "Game/Entity/Unit/UnitAi.h"

#include "Core/Math/Vector3.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldPhysics.h"

UnitAi::UnitAi(const IUnit& unit_)
    : unit(unit_)
{
}

bool UnitAi::IsUnitWithinRange(const IUnit& target, float range) const
{
    return IsDistanceWithinRange(WorldPhysics::DistanceBetweenUnits(unit, target, UnitBoundingType::WorldAction),
                                 range);
}

bool UnitAi::IsPointWithinRange(const Vector3& point, float radius, float range) const
{
    const float distance = WorldPhysics::DistanceFromPointToUnit(point, unit, true, UnitBoundingType::WorldAction);
    return IsDistanceWithinRange(distance - radius, range);
}

bool UnitAi::IsDistanceWithinRange(float distance, float range) const
{
    return distance <= range || distance - range < unit.movePhysics.GetDerivedRadius();
}

/*
 * Holds what actions that work on points have in common. Reference resolving and validation go to
 * the operators, and the travel time is computed from the gap between a point and an entity's
 * shape. Property queries try the travel time first and the operators after it, and a kind with a
 * range can put QueryRange in front of both.
 */
#include "Game/World/Action/TargetSet/PointTargetSetAtomic.h"

#include "Core/Math/MathLib.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldPhysics.h"

void PointTargetSetAtomic::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    operators.ResolveReferences(resolvedBuffDefs);
}

void PointTargetSetAtomic::Validate(const EntityDef& def) const
{
    operators.Validate(def);
    // The travel time is a member here, so its source is passed on directly without a property
    // query.
    operators.ValidateTravelTime(travelTime.travelTimeSource, def);
}

void PointTargetSetAtomic::ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const
{
    operators.ValidateForTriggerEvent(triggerEvent, def);
}

float PointTargetSetAtomic::TravelTimeTo(const WorldActionParams& params, const Vector3& point, Entity* entity) const
{
    const IUnit* unit = entity != nullptr ? entity->IUnit() : nullptr;
    // A negative distance, such as -0.4 for a point inside the shape, is raised to 0. Without a
    // unit the distance is also 0, but Compute still decides what time that gives.
    const float distance =
        unit != nullptr
            ? Max(WorldPhysics::DistanceFromPointToUnit(point, *unit, true, UnitBoundingType::WorldAction), 0.0f)
            : 0.0f;
    return travelTime.Compute(params, distance);
}

void PointTargetSetAtomic::QueryTravelTimeThenOperators(WorldActionPropertyQuery& query,
                                                        WorldActionProperty property) const
{
    if (property == WorldActionProperty::TravelTimeSource)
    {
        query.found = true;
        query.travelTimeSource = travelTime.travelTimeSource;
        return;
    }
    if (property == WorldActionProperty::TravelSpeed &&
        travelTime.travelTimeSource == WorldActionTravelTimeSource::SpeedAndDistance)
    {
        query.found = true;
        query.value = travelTime.travelSpeedValue;
        return;
    }
    operators.QueryProperty(query, property);
}

// The return value says whether the question was about the range, and query.found whether it got
// an answer. A caller should stop on true even when nothing was found, or a kind without a range
// would pass the question on to its operators.
bool PointTargetSetAtomic::QueryRange(bool hasRange, WorldActionValueType rangeValue, WorldActionPropertyQuery& query,
                                      WorldActionProperty property)
{
    if (property != WorldActionProperty::Range)
        return false;
    if (hasRange)
    {
        query.value = rangeValue;
        query.found = true;
    }
    return true;
}

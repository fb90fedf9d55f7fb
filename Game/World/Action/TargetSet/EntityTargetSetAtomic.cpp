/*
 * Holds the steps shared by actions that pick entities. The gather functions take units from the
 * world's grid and append them as target records, which a derived kind then walks, measures and
 * passes to the operators. Validation and reference resolving are forwarded to those operators.
 * Travel time belongs to the derived kinds, so it is either passed in or asked for through
 * QueryProperty.
 */
#include "Game/World/Action/TargetSet/EntityTargetSetAtomic.h"

#include "Core/Math/LineSegment2.h"
#include "Core/Math/MathLib.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

void EntityTargetSetAtomic::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    operators.ResolveReferences(resolvedBuffDefs);
}

void EntityTargetSetAtomic::Validate(const EntityDef& def) const
{
    operators.Validate(def);
    // This class has no travel time of its own, so it asks the derived kind's QueryProperty for
    // the source. A kind that gives no answer is validated with Invalid.
    WorldActionPropertyQuery query;
    QueryProperty(query, WorldActionProperty::TravelTimeSource, nullptr);
    operators.ValidateTravelTime(query.found ? query.travelTimeSource : WorldActionTravelTimeSource::Invalid, def);
}

void EntityTargetSetAtomic::ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const
{
    operators.ValidateForTriggerEvent(triggerEvent, def);
}

IUnit* EntityTargetSetAtomic::UnitOf(Entity* entity)
{
    return entity != nullptr ? entity->IUnit() : nullptr;
}

// The clamp keeps negative distances out of the travel time and the radius lerp that are computed
// from the result.
float EntityTargetSetAtomic::Distance(const IUnit& a, const IUnit& b)
{
    return Max(WorldPhysics::DistanceBetweenUnits(a, b, UnitBoundingType::WorldAction), 0.0f);
}

int32_t EntityTargetSetAtomic::MaxTargetCount(const WorldActionParams& params, WorldActionValueType valueType)
{
    return static_cast<int32_t>(Floor(params.GetValue(valueType, nullptr, nullptr)));
}

void EntityTargetSetAtomic::GatherUnitsInRange(World& world, IUnit& centre, float range, WorldActionTargetList& out)
{
    EntityList units;
    world.UnitPatchGridForAi().GetUnitsWithinRange(units, UnitBoundingType::WorldAction, range, centre, true);
    Append(units, out);
}

void EntityTargetSetAtomic::GatherUnitsNearPoint(World& world, const Vector3& point, float range,
                                                 WorldActionTargetList& out)
{
    EntityList units;
    world.UnitPatchGridForAi().GetUnitsWithinRange(units, UnitBoundingType::WorldAction, range, point);
    Append(units, out);
}

// Adds to the end without clearing the list or looking for duplicates, so a caller that gathers
// twice into one list keeps both results. Null entries are dropped.
void EntityTargetSetAtomic::Append(const EntityList& units, WorldActionTargetList& out)
{
    for (EntityList::ConstIterator each = units.Begin(); each != units.End(); ++each)
    {
        if (*each != nullptr)
            out.PushBack(WorldActionTarget{*each, (*each)->GetId()});
    }
}

void EntityTargetSetAtomic::QueryTravelTimeThenOperators(const WorldActionTravelTime& travelTime,
                                                         WorldActionPropertyQuery& query,
                                                         WorldActionProperty property) const
{
    if (property == WorldActionProperty::TravelTimeSource)
    {
        query.found = true;
        query.travelTimeSource = travelTime.travelTimeSource;
        return;
    }
    // The speed is answered here only when the travel time is built from it. With any other source
    // the question goes on to the operators, which may have a speed of their own.
    if (property == WorldActionProperty::TravelSpeed &&
        travelTime.travelTimeSource == WorldActionTravelTimeSource::SpeedAndDistance)
    {
        query.found = true;
        query.value = travelTime.travelSpeedValue;
        return;
    }
    operators.QueryProperty(query, property);
}

WorldActionTargetingType EntityTargetSetAtomic::TargetingOf(WorldActionActor actor)
{
    return actor == WorldActionActor::Target ? WorldActionTargetingType::EntityTarget
                                             : WorldActionTargetingType::Untargeted;
}

bool EntityTargetSetAtomic::IsAlongSegment(const LineSegment2& segment, const IUnit& unit, float halfWidth)
{
    const Vector3& position = unit.basis.Basis().position;
    const float t = segment.ClosestT(Vector2(position.x, position.z), false);
    // A unit beyond either end is refused: on a segment 10 long, t = 1.2 lies 2 past the end. The
    // negated form also refuses a t that is not a number, which the plain opposite comparison
    // would let through.
    if (!(t >= 0.0f && t <= 1.0f))
        return false;
    const Vector2 nearest = segment.origin + segment.delta * t;
    // The segment is two-dimensional, with its y holding the world's z. Taking the height from the
    // unit leaves only the ground offset: for a segment from (0, 0) along (10, 0) and a unit at
    // (4, 7, 3), t is 0.4 and the point is (4, 7, 0).
    const Vector3 point(nearest.x, position.y, nearest.y);
    return halfWidth >= WorldPhysics::DistanceFromPointToUnit(point, unit, true, UnitBoundingType::WorldAction);
}

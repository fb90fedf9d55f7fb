/*
 * Answers Radius with the value type itself, not a computed number, and leaves other properties to
 * the travel time and the operators.
 */
#include "Game/World/Action/TargetSet/RadiusTargetSetAtomic.h"

void RadiusTargetSetAtomic::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property,
                                          const void*) const
{
    if (property == WorldActionProperty::Radius)
    {
        query.found = true;
        query.value = radiusValue;
        return;
    }
    QueryTravelTimeThenOperators(travelTime, query, property);
}

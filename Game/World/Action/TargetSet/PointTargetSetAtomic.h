// The part every point target-set action shares: the operators it applies at each point it works
// out, the travel time they take to get there, and the distance that time is measured over. The
// kinds differ only in how they find their points.
#pragma once

#include "Game/World/Action/Point/WorldActionPointOperatorList.h"
#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionTravelTime.h"

class Entity;
struct Vector3;

class PointTargetSetAtomic : public WorldActionAtomic
{
public:
    // Each operator's references in order.
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) override;
    // Each operator, and those that show a flight need a travel time that takes time.
    void Validate(const EntityDef& def) const override;
    void ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const override;

    WorldActionTravelTime travelTime;
    WorldActionPointOperatorList operators;

protected:
    // The travel time from entity's world-action shape to point; no entity, or a point inside the
    // shape, travels no distance.
    float TravelTimeTo(const WorldActionParams& params, const Vector3& point, Entity* entity) const;
    // The travel time answers TravelTimeSource and TravelSpeed; then the operators are asked.
    void QueryTravelTimeThenOperators(WorldActionPropertyQuery& query, WorldActionProperty property) const;
    // Range with rangeValue when hasRange; true when the property was Range (answered or not).
    static bool QueryRange(bool hasRange, WorldActionValueType rangeValue, WorldActionPropertyQuery& query,
                           WorldActionProperty property);
};

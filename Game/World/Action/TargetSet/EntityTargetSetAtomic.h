// The part every entity target-set action shares: the operators it applies to each entity it
// picks, and the rules by which it measures, scales and limits its picks. The kinds differ only in
// how they pick.
#pragma once

#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionEntityOperatorList.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionTargetList.h"
#include "Game/World/Action/WorldActionTravelTime.h"

#include <cstdint>

class EntityList;
class IUnit;
struct LineSegment2;
struct Vector3;
class World;

class EntityTargetSetAtomic : public WorldActionAtomic
{
public:
    // Each operator's references in order.
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) override;
    void Validate(const EntityDef& def) const override;
    void ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const override;

    WorldActionEntityOperatorList operators;

protected:
    // The entity's unit part, or null.
    static IUnit* UnitOf(Entity* entity);
    // Between the two units' world-action circles; an overlap counts as 0.
    static float Distance(const IUnit& a, const IUnit& b);
    // The whole part of the value's floor; below 1 there is no limit.
    static int32_t MaxTargetCount(const WorldActionParams& params, WorldActionValueType valueType);
    // The units whose world-action circle comes within range of centre's, from the world's AI grid,
    // in the grid's order, each keyed by its id.
    static void GatherUnitsInRange(World& world, IUnit& centre, float range, WorldActionTargetList& out);
    // The same around a point on the ground.
    static void GatherUnitsNearPoint(World& world, const Vector3& point, float range, WorldActionTargetList& out);
    static void Append(const EntityList& units, WorldActionTargetList& out);
    // Whether the unit lies along the segment on the ground (its projection within the ends) and
    // its world-action shape within the half width of the nearest point.
    static bool IsAlongSegment(const LineSegment2& segment, const IUnit& unit, float halfWidth);
    // The travel time answers TravelTimeSource and TravelSpeed; then the operators are asked.
    void QueryTravelTimeThenOperators(const WorldActionTravelTime& travelTime, WorldActionPropertyQuery& query,
                                      WorldActionProperty property) const;
    // EntityTarget for a kind that picks around the Target, else Untargeted.
    static WorldActionTargetingType TargetingOf(WorldActionActor actor);
};

// The part the radius and arc kinds share: the units around an origin within a radius, each
// scaled by its distance over the radius when asked, taken up to the count's limit.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/TargetSet/EntityTargetSetAtomic.h"
#include "Game/World/Action/TargetSet/RadiusLerp.h"
#include "Game/World/Action/TargetSet/TargetCount.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionValueType.h"

class RadiusTargetSetAtomic : public EntityTargetSetAtomic
{
public:
    // Radius, then the travel time, then the operators.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void* extra) const override;

    WorldActionActor secondaryActor = WorldActionActor::Invalid;
    WorldActionValueType radiusValue = WorldActionValueType::Invalid;
    RadiusLerp lerp;
    WorldActionTravelTime travelTime;
    TargetCount count;

protected:
    // The units within the radius of origin, ordered by the count's rule, each that accepts(primary,
    // secondary) tells to keep getting the operators until the limit is reached.
    template <typename Accepts>
    WorldActionResult ApplyAround(const WorldActionParams& params, Entity* origin, float radius,
                                  TargetCount::SortRule rule, Accepts&& accepts) const
    {
        WorldActionResult result;
        IUnit& originUnit = *origin->IUnit();
        WorldActionTargetList candidates;
        GatherUnitsInRange(*origin->World(), originUnit, radius, candidates);
        const int32_t limit = count.Prepare(params, rule, origin, candidates);
        int32_t affected = 0;
        for (WorldActionTargetList::ConstIterator each = candidates.Begin(); each != candidates.End(); ++each)
        {
            if (TargetCount::IsFull(limit, affected))
                break;
            Entity* primary = each->unit;
            Entity* secondary = params.GetActorEntity(secondaryActor, primary, primary);
            if (!accepts(primary, secondary))
                continue;
            const float distance = Distance(originUnit, *primary->IUnit());
            const float scale = lerp.Scale(params, primary, secondary, distance, radius);
            if (operators.Apply(params, primary, secondary, scale, 0.0f, travelTime.Compute(params, distance), result))
                ++affected;
        }
        return result;
    }
};

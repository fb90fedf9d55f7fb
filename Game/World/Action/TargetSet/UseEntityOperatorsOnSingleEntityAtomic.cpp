/*
 * Resolves one actor to a unit and runs the operators on it once, with a travel time and a scale
 * that are both worked out from its distance to the secondary actor. An actor that is no unit
 * yields an empty result. One Visit serves reading and writing, so its order is the layout of the
 * data.
 */
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnSingleEntityAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseEntityOperatorsOnSingleEntityAtomic)

template <typename Io>
void UseEntityOperatorsOnSingleEntityAtomic::Visit(Io& io)
{
    io.Enum("primaryActor", primaryActor);
    io.Enum("secondaryActor", secondaryActor);
    io.Inline(travelTime);
    // Tested after primaryActor is visited, so a read branches on the value just loaded.
    if (primaryActor == WorldActionActor::Target)
        io.Inline(range);
    io.Inline(operators);
}

WorldActionResult UseEntityOperatorsOnSingleEntityAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    Entity* primary = params.GetActorEntity(primaryActor, nullptr, nullptr);
    IUnit* unit = UnitOf(primary);
    if (unit == nullptr)
        return result;
    Entity* secondary = params.GetActorEntity(secondaryActor, primary, primary);
    const IUnit* secondaryUnit = UnitOf(secondary);
    // A secondary that is no unit counts as distance 0, for the travel time and the scale alike.
    const float distance = secondaryUnit != nullptr ? Distance(*secondaryUnit, *unit) : 0.0f;
    const float travel = travelTime.Compute(params, distance);
    const float scale = range.Scale(params, primary, secondary, distance);
    operators.Apply(params, primary, secondary, scale, 0.0f, travel, result);
    return result;
}

void UseEntityOperatorsOnSingleEntityAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                           WorldActionProperty property, const void*) const
{
    if (property == WorldActionProperty::Range)
    {
        range.QueryRange(query);
        return;
    }
    QueryTravelTimeThenOperators(travelTime, query, property);
}

WorldActionTargetingType UseEntityOperatorsOnSingleEntityAtomic::TargetingType() const
{
    return TargetingOf(primaryActor);
}

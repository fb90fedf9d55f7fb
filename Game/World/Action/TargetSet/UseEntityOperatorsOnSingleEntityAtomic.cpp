#include "Game/World/Action/TargetSet/UseEntityOperatorsOnSingleEntityAtomic.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

void UseEntityOperatorsOnSingleEntityAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "primaryActor", primaryActor);
    ReadEnum(archive, "secondaryActor", secondaryActor);
    travelTime.Read(archive);
    if (primaryActor == WorldActionActor::Target)
        range.Read(archive);
    operators.Read(archive);
}

void UseEntityOperatorsOnSingleEntityAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "primaryActor", primaryActor);
    WriteEnum(archive, "secondaryActor", secondaryActor);
    travelTime.Write(archive);
    if (primaryActor == WorldActionActor::Target)
        range.Write(archive);
    operators.Write(archive);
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

#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesInRadiusAtomic.h"

void UseEntityOperatorsOnEntitiesInRadiusAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "radiusOriginActor", radiusOriginActor);
    archive.ReadBool("attemptAffectRadiusOrigin", attemptAffectRadiusOrigin);
    archive.ReadBool("attemptAffectTargetActor", attemptAffectTargetActor);
    ReadEnum(archive, "secondaryActor", secondaryActor);
    ReadEnum(archive, "radiusValue", radiusValue);
    lerp.Read(archive);
    travelTime.Read(archive);
    count.Read(archive);
    operators.Read(archive);
}

void UseEntityOperatorsOnEntitiesInRadiusAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "radiusOriginActor", radiusOriginActor);
    archive.WriteBool("attemptAffectRadiusOrigin", attemptAffectRadiusOrigin);
    archive.WriteBool("attemptAffectTargetActor", attemptAffectTargetActor);
    WriteEnum(archive, "secondaryActor", secondaryActor);
    WriteEnum(archive, "radiusValue", radiusValue);
    lerp.Write(archive);
    travelTime.Write(archive);
    count.Write(archive);
    operators.Write(archive);
}

WorldActionResult UseEntityOperatorsOnEntitiesInRadiusAtomic::Execute(const WorldActionParams& params)
{
    Entity* origin = params.GetActorEntity(radiusOriginActor, nullptr, nullptr);
    if (UnitOf(origin) == nullptr)
        return WorldActionResult();
    // The origin and the target stay among the candidates, so they still take their places in a sort.
    return ApplyAround(params, origin, params.GetValue(radiusValue, nullptr, nullptr),
                       TargetCount::SortRule::WhenLimited, [&](Entity* primary, Entity*) {
                           return (primary != origin || attemptAffectRadiusOrigin) &&
                                  (primary != params.target || attemptAffectTargetActor);
                       });
}

WorldActionTargetingType UseEntityOperatorsOnEntitiesInRadiusAtomic::TargetingType() const
{
    return TargetingOf(radiusOriginActor);
}

/*
 * Resolves the origin actor and its radius, then leaves the work on the units around it to the
 * shared ApplyAround, handing it a test that can turn down the origin and the target. An origin
 * that is not a unit gives an empty result.
 */
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesInRadiusAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseEntityOperatorsOnEntitiesInRadiusAtomic)

template <typename Io>
void UseEntityOperatorsOnEntitiesInRadiusAtomic::Visit(Io& io)
{
    io.Enum("radiusOriginActor", radiusOriginActor);
    io.Bool("attemptAffectRadiusOrigin", attemptAffectRadiusOrigin);
    io.Bool("attemptAffectTargetActor", attemptAffectTargetActor);
    io.Enum("secondaryActor", secondaryActor);
    io.Enum("radiusValue", radiusValue);
    io.Inline(lerp);
    io.Inline(travelTime);
    io.Inline(count);
    io.Inline(operators);
}

WorldActionResult UseEntityOperatorsOnEntitiesInRadiusAtomic::Execute(const WorldActionParams& params)
{
    Entity* origin = params.GetActorEntity(radiusOriginActor, nullptr, nullptr);
    if (UnitOf(origin) == nullptr)
        return WorldActionResult();
    // The origin and the target stay among the candidates, so they still take their places in a sort.
    return ApplyAround(params, origin, params.GetValue(radiusValue, nullptr, nullptr),
                       TargetCount::SortRule::WhenLimited, [&](Entity* primary, Entity*) {
                           // Both conditions must hold, so when the origin is also the target,
                           // both flags have to be set for it to be affected. Setting just one of
                           // them still leaves it out.
                           return (primary != origin || attemptAffectRadiusOrigin) &&
                                  (primary != params.target || attemptAffectTargetActor);
                       });
}

WorldActionTargetingType UseEntityOperatorsOnEntitiesInRadiusAtomic::TargetingType() const
{
    return TargetingOf(radiusOriginActor);
}

/*
 * Works out a lifetime from the action's params and hands it to the primary unit's death
 * component. A primary that is no unit is skipped.
 */
#include "Game/World/Action/Operator/SetLifetimeOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SetLifetimeOperatorAtomic)

template <typename Io>
void SetLifetimeOperatorAtomic::Visit(Io& io)
{
    io.Enum("lifetimeValue", lifetimeValue);
}

WorldActionResult SetLifetimeOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary, Entity* secondary,
                                                   float, float delayTime, float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    // The scale is left out on purpose of the signature: a value of 10 gives 10 whatever scale the
    // action runs with.
    unit->death.SetLifetime(params.GetValue(lifetimeValue, primary, secondary));
    return WorldActionResult();
}

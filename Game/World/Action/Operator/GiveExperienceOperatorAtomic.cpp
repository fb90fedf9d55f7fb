/*
 * Adds experience points to the primary unit, with the amount looked up through the params when
 * the action runs. The unit's experience part decides whether it can still gain any and does the
 * adding.
 */
#include "Game/World/Action/Operator/GiveExperienceOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GiveExperienceOperatorAtomic)

template <typename Io>
void GiveExperienceOperatorAtomic::Visit(Io& io)
{
    io.Enum("experienceValue", experienceValue);
}

WorldActionResult GiveExperienceOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                      Entity* secondary, float, float delayTime, float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    // The amount is looked up only after the unit has agreed to gain points, so for a unit that
    // cannot, GetValue is not called.
    if (unit->experience.CanAddExperiencePoints())
        unit->experience.AddExperiencePoints(params.GetValue(experienceValue, primary, secondary), true, true);
    return WorldActionResult();
}

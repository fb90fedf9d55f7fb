/*
 * Makes another ability set of the primary unit the active one, by the index read from data. The
 * work is handed to the unit's abilities part, which also judges whether the index is valid.
 */
#include "Game/World/Action/Operator/ChangeAbilitySetIndexOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeAbilitySetIndexOperatorAtomic)

template <typename Io>
void ChangeAbilitySetIndexOperatorAtomic::Visit(Io& io)
{
    io.Int("newSetIndex", newSetIndex);
}

WorldActionResult ChangeAbilitySetIndexOperatorAtomic::Apply(const WorldActionParams&, Entity* primary, Entity*, float,
                                                             float delayTime, float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    // A missing entity or one that is no unit ends the call before the timing assertion, so the
    // assertion concerns real targets only.
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    // A set outside the definition is reported there and changes nothing.
    unit->abilities.SetActiveAbilitySet(newSetIndex);
    return WorldActionResult();
}

/*
 * Resolves a position from the action's params and records it as the primary unit's start basis.
 * Nothing is recorded unless the position is valid, so a failed lookup keeps the old home.
 */
#include "Game/World/Action/Operator/SetCreepHomeBasisOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionVector3Result.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SetCreepHomeBasisOperatorAtomic)

template <typename Io>
void SetCreepHomeBasisOperatorAtomic::Visit(Io& io)
{
    io.Enum("positionValue", positionValue);
}

WorldActionResult SetCreepHomeBasisOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                         Entity* secondary, float, float delayTime,
                                                         float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    const WorldActionVector3Result position = params.GetVector3(positionValue, primary, secondary, Vector3());
    if (!position.isValid)
        return WorldActionResult();
    // Only the position is new. The rotation is the unit's facing at this moment, which may differ
    // from the one in the earlier start basis.
    unit->creep.RecordStartBasis(Basis(unit->basis.Basis().rotation, position.value));
    return WorldActionResult();
}

#include "Game/World/Action/Operator/SetCreepHomeBasisOperatorAtomic.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionVector3Result.h"

void SetCreepHomeBasisOperatorAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "positionValue", positionValue);
}

void SetCreepHomeBasisOperatorAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "positionValue", positionValue);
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
    unit->creep.RecordStartBasis(Basis(unit->basis.Basis().rotation, position.value));
    return WorldActionResult();
}

#include "Game/World/Action/ApplyPointTargetedBuffToSelfAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/World/Action/WorldActionParams.h"

void ApplyPointTargetedBuffToSelfAtomic::Read(Archive& archive)
{
    ReadBuff(archive);
    ReadEnum(archive, "targetingType", targetingType);
    ReadRange(archive);
}

void ApplyPointTargetedBuffToSelfAtomic::Write(Archive& archive)
{
    WriteBuff(archive);
    WriteEnum(archive, "targetingType", targetingType);
    WriteRange(archive);
}

WorldActionResult ApplyPointTargetedBuffToSelfAtomic::Execute(const WorldActionParams& params)
{
    return AddToSpawner(params, params.GetTargetPoint(targetingType, hasRange, rangeValue));
}

void ApplyPointTargetedBuffToSelfAtomic::Validate(const EntityDef& def) const
{
    BuffToSelfAtomic::Validate(def);
    ASSERT_AS(targetingType == WorldActionTargetingType::PointTarget ||
                  targetingType == WorldActionTargetingType::DirectionTarget,
              "targetingType == WorldActionTargetingType::PointTarget || targetingType == "
              "WorldActionTargetingType::DirectionTarget");
}

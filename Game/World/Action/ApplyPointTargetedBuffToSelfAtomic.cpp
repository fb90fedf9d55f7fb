/*
 * Works out the point to aim at from the targeting type and the optional range, then leaves adding
 * the buff to the base class.
 */
#include "Game/World/Action/ApplyPointTargetedBuffToSelfAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ApplyPointTargetedBuffToSelfAtomic)

template <typename Io>
void ApplyPointTargetedBuffToSelfAtomic::Visit(Io& io)
{
    // The base offers its fields in two groups so that targetingType can stand between them.
    VisitBuff(io);
    io.Enum("targetingType", targetingType);
    VisitRange(io);
}

WorldActionResult ApplyPointTargetedBuffToSelfAtomic::Execute(const WorldActionParams& params)
{
    return AddToSpawner(params, params.GetTargetPoint(targetingType, hasRange, rangeValue));
}

void ApplyPointTargetedBuffToSelfAtomic::Validate(const EntityDef& def) const
{
    BuffToSelfAtomic::Validate(def);
    // The field starts as Invalid, so a definition that never sets its targeting is reported here
    // too.
    ASSERT_AS(targetingType == WorldActionTargetingType::PointTarget ||
                  targetingType == WorldActionTargetingType::DirectionTarget,
              "targetingType == WorldActionTargetingType::PointTarget || targetingType == "
              "WorldActionTargetingType::DirectionTarget");
}

#include "Game/World/Action/TargetSet/TargetRange.h"

#include "Game/World/Action/TargetSet/WorldActionLerp.h"
#include "Game/World/Action/WorldActionParams.h"

void TargetRange::Read(Archive& archive)
{
    archive.ReadBool("hasRange", hasRange);
    if (!hasRange)
        return;
    ReadEnum(archive, "rangeValue", rangeValue);
    archive.ReadBool("shouldLerpOverRange", shouldLerpOverRange);
    if (!shouldLerpOverRange)
        return;
    ReadEnum(archive, "minRangeLerpValue", minRangeLerpValue);
    ReadEnum(archive, "maxRangeLerpValue", maxRangeLerpValue);
}

void TargetRange::Write(Archive& archive)
{
    archive.WriteBool("hasRange", hasRange);
    if (!hasRange)
        return;
    WriteEnum(archive, "rangeValue", rangeValue);
    archive.WriteBool("shouldLerpOverRange", shouldLerpOverRange);
    if (!shouldLerpOverRange)
        return;
    WriteEnum(archive, "minRangeLerpValue", minRangeLerpValue);
    WriteEnum(archive, "maxRangeLerpValue", maxRangeLerpValue);
}

float TargetRange::Scale(const WorldActionParams& params, Entity* primary, Entity* secondary, float along) const
{
    if (!hasRange || !shouldLerpOverRange)
        return 1.0f;
    return WorldActionLerp::Scale(params, minRangeLerpValue, maxRangeLerpValue, primary, secondary, along,
                                  params.GetValue(rangeValue, primary, secondary));
}

void TargetRange::QueryRange(WorldActionPropertyQuery& query) const
{
    if (!hasRange)
        return;
    query.found = true;
    query.value = rangeValue;
}

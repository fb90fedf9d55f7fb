#include "Game/World/Action/TargetSet/RadiusLerp.h"

#include "Game/World/Action/TargetSet/WorldActionLerp.h"

void RadiusLerp::Read(Archive& archive)
{
    archive.ReadBool("shouldLerpOverRadius", shouldLerpOverRadius);
    if (!shouldLerpOverRadius)
        return;
    ReadEnum(archive, "minRadiusLerpValue", minRadiusLerpValue);
    ReadEnum(archive, "maxRadiusLerpValue", maxRadiusLerpValue);
}

void RadiusLerp::Write(Archive& archive)
{
    archive.WriteBool("shouldLerpOverRadius", shouldLerpOverRadius);
    if (!shouldLerpOverRadius)
        return;
    WriteEnum(archive, "minRadiusLerpValue", minRadiusLerpValue);
    WriteEnum(archive, "maxRadiusLerpValue", maxRadiusLerpValue);
}

float RadiusLerp::Scale(const WorldActionParams& params, Entity* primary, Entity* secondary, float distance,
                        float radius) const
{
    if (!shouldLerpOverRadius)
        return 1.0f;
    return WorldActionLerp::Scale(params, minRadiusLerpValue, maxRadiusLerpValue, primary, secondary, distance, radius);
}

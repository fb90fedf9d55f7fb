/*
 * Archives the lerp settings and turns a distance within a radius into a scale through
 * WorldActionLerp, or gives a neutral factor when the lerp is off.
 */
#include "Game/World/Action/TargetSet/RadiusLerp.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/TargetSet/WorldActionLerp.h"

DEFINE_READ_WRITE_THROUGH_VISIT(RadiusLerp)

template <typename Io>
void RadiusLerp::Visit(Io& io)
{
    io.Bool("shouldLerpOverRadius", shouldLerpOverRadius);
    // With the flag off neither value is written, and on reading both keep what they held.
    if (!shouldLerpOverRadius)
        return;
    io.Enum("minRadiusLerpValue", minRadiusLerpValue);
    io.Enum("maxRadiusLerpValue", maxRadiusLerpValue);
}

float RadiusLerp::Scale(const WorldActionParams& params, Entity* primary, Entity* secondary, float distance,
                        float radius) const
{
    if (!shouldLerpOverRadius)
        return 1.0f;
    return WorldActionLerp::Scale(params, minRadiusLerpValue, maxRadiusLerpValue, primary, secondary, distance, radius);
}

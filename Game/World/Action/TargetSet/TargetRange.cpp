/*
 * Archives an optional range as nested fields, where a flag decides whether the fields after it
 * are in the archive, and turns a distance into an operator scale when the range asks for a lerp.
 * An owner archives it inline and forwards its range queries here.
 */
#include "Game/World/Action/TargetSet/TargetRange.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/TargetSet/WorldActionLerp.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TargetRange)

template <typename Io>
void TargetRange::Visit(Io& io)
{
    io.Bool("hasRange", hasRange);
    // The record ends here without a range, so the flag has to be visited before the fields that
    // hang on it.
    if (!hasRange)
        return;
    io.Enum("rangeValue", rangeValue);
    io.Bool("shouldLerpOverRange", shouldLerpOverRange);
    if (!shouldLerpOverRange)
        return;
    io.Enum("minRangeLerpValue", minRangeLerpValue);
    io.Enum("maxRangeLerpValue", maxRangeLerpValue);
}

float TargetRange::Scale(const WorldActionParams& params, Entity* primary, Entity* secondary, float along) const
{
    // The lerp's end values are looked up only past this test; without a lerp they may still be
    // Invalid.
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

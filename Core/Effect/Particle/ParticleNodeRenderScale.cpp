/*
 * Archives a node's render scale switch and its bounds, and lists both for editing.
 */
#include "Core/Effect/Particle/ParticleNodeRenderScale.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Math/BoundedFloatRange.h"
#include "Core/Reflect/ReflectionValueList.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleNodeRenderScale)

template <typename Io>
void ParticleNodeRenderScale::Visit(Io& io)
{
    io.Bool("isEnabled", isEnabled);
    // The range is stored even while scaling is disabled, so switching it on again brings back the
    // earlier bounds.
    VisitBoundedFloatRange(io, "range", range, ParticleDataLimits::kMaxFactor);
}

void ParticleNodeRenderScale::AddValues(ReflectionValueList& list)
{
    list.AddBool("Is Enabled", "RenderScale", &isEnabled);
    list.AddObject("Range", "RenderScale", &range);
}

#include "Core/Effect/Particle/ParticleNodeRenderScale.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Math/BoundedFloatRange.h"
#include "Core/Reflect/ReflectionValueList.h"

namespace
{
template <typename Fields>
void VisitParticleNodeRenderScaleFields(Fields fields, ParticleNodeRenderScale& scale)
{
    fields.Bool("isEnabled", scale.isEnabled);
    VisitBoundedFloatRange(fields, "range", scale.range, ParticleDataLimits::kMaxFactor);
}
}

void ParticleNodeRenderScale::Read(Archive& archive)
{
    VisitParticleNodeRenderScaleFields(FieldReader{archive}, *this);
}

void ParticleNodeRenderScale::Write(Archive& archive)
{
    VisitParticleNodeRenderScaleFields(FieldWriter{archive}, *this);
}

void ParticleNodeRenderScale::AddValues(ReflectionValueList& list)
{
    list.AddBool("Is Enabled", "RenderScale", &isEnabled);
    list.AddObject("Range", "RenderScale", &range);
}

#include "Core/Effect/Particle/SizeModifierImpl.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/BoundedFloatRange.h"
#include "Core/Reflect/ReflectionValueList.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SizeModifierImpl)

template <typename Io>
void SizeModifierImpl::Visit(Io& io)
{
    VisitBoundedFloatRange(io, "widthChangeRate", widthChangeRate, ParticleDataLimits::kMaxSpeed);
    VisitBoundedFloatRange(io, "heightChangeRate", heightChangeRate, ParticleDataLimits::kMaxSpeed);
    VisitBoundedFloatRange(io, "stopWidth", stopWidth, ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "stopHeight", stopHeight, ParticleDataLimits::kMaxDistance);
}

void SizeModifierImpl::InitData(float data[kDataCount], RandomStream& stream) const
{
    data[0] = widthChangeRate.Random(stream);
    data[1] = heightChangeRate.Random(stream);
    data[2] = stopWidth.Random(stream);
    data[3] = stopHeight.Random(stream);
}

void SizeModifierImpl::Apply(ParticleState& particle, RandomStream&, const Basis&, const float data[kDataCount],
                             float dt, float, float) const
{
    particle.width = Approach(particle.width, data[2], data[0], dt);
    particle.meshScale = Approach(particle.meshScale, data[2], data[0], dt);
    particle.height = Approach(particle.height, data[3], data[1], dt);
    // A billboard keeps its mesh scale of 1 and a mesh particle its width of 0, so the width is gone
    // only when both are: either alone would remove a mesh particle at once, or a billboard wider
    // than 1 while it is still drawn.
    const bool isWidthGone = data[2] <= 0.0f && particle.width <= 0.0f && particle.meshScale <= 0.0f;
    const bool isHeightGone = data[3] <= 0.0f && particle.height <= 0.0f;
    if (isWidthGone || isHeightGone)
        particle.isDead = true;
}

void SizeModifierImpl::AddValues(ReflectionValueList& list)
{
    list.AddObject("Width Change", "SizeModifier", &widthChangeRate);
    list.AddObject("Height Change", "SizeModifier", &heightChangeRate);
    list.AddObject("Stop Width", "SizeModifier", &stopWidth);
    list.AddObject("Stop Height", "SizeModifier", &stopHeight);
}

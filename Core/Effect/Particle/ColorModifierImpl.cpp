/*
 * Blends a particle's colour through three channels that share one fraction. InitData draws the
 * length of the blend into data[0], and Apply later turns the chosen clock, the window start and
 * that length into the fraction. Apply computes the colour afresh from the two end colours, so no
 * error builds up over the steps and whatever red, green and blue held before is overwritten.
 */
#include "Core/Effect/Particle/ColorModifierImpl.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/MathLib.h"
#include "Core/Reflect/ReflectionValueList.h"

namespace
{
float BlendColorChannel(float start, float end, double fraction)
{
    // The fraction may exceed 1, as Apply sets no upper bound. For a channel rising from 0 to 1, a
    // fraction of 1.5 gives 1.5, which the clamp holds at 1.
    return Clamp(Rounded(start + fraction * (static_cast<double>(end) - start)), start, end);
}
}

DEFINE_READ_WRITE_THROUGH_VISIT(ColorModifierImpl)

template <typename Io>
void ColorModifierImpl::Visit(Io& io)
{
    io.Color("startColor", startColor);
    io.Color("endColor", endColor);
    io.Enum("durationReference", durationReference);
    io.Object("changeDuration", changeDuration);
}

void ColorModifierImpl::InitData(float data[kDataCount], RandomStream& stream) const
{
    data[0] = changeDuration.Random(stream);
}

void ColorModifierImpl::Apply(ParticleState& particle, RandomStream&, const Basis&, const float data[kDataCount], float,
                              float modifierTime, float windowStart) const
{
    const float time =
        durationReference == ColorModifierDurationReference::EffectLifeTime ? modifierTime : particle.timeElapsed;
    // A clock still before the window start counts as 0, which gives the start colour.
    const float sinceWindow = Max(Rounded(static_cast<double>(time) - windowStart), 0.0f);
    // A drawn time of 0 or less is taken as one second, which keeps the division below defined.
    const float blendTime = data[0] <= 0.0f ? 1.0f : data[0];
    // With a time of 3, a window start of 2 and a blend time of 4 the fraction is 0.25, so a
    // channel from 0 to 1 stands at 0.25.
    const double fraction = Rounded(static_cast<double>(sinceWindow) / blendTime);
    particle.color.r = BlendColorChannel(startColor.r, endColor.r, fraction);
    particle.color.g = BlendColorChannel(startColor.g, endColor.g, fraction);
    particle.color.b = BlendColorChannel(startColor.b, endColor.b, fraction);
}

void ColorModifierImpl::AddValues(ReflectionValueList& list)
{
    list.AddColor("Start Color", "ColorModifier", &startColor);
    list.AddColor("End Color", "ColorModifier", &endColor);
    list.AddEnum(&durationReference);
    list.AddObject("Change Duration", "ColorModifier", &changeDuration);
}

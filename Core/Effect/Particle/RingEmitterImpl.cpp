/*
 * Places particles on or inside an ellipse and gives them speed outwards, around it and along its
 * normal. Emit gets one angle from GetAngle, drawn at random or derived from the emission index,
 * and uses its sine and cosine for both position and velocity. Both are worked out in the basis'
 * own frame and then carried into the world.
 */
#include "Core/Effect/Particle/RingEmitterImpl.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Effect/Particle/ParticleEmitContext.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/BoundedFloatRange.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Reflect/ReflectionValueList.h"

namespace
{
constexpr const char* kRingEmitterGroup = "Ring Emitter";

}

float RingEmitterImpl::GetAngle(RandomStream& stream, int32_t emissionIndex) const
{
    double degrees = 0.0;
    // Stepping depends on the emission index alone and takes no draw from the stream.
    if (angleRangeBehavior == AngleRangeBehavior::SequenceLoop)
    {
        double step = 0.0;
        // Guards the modulo against a size of zero; without a usable size or index the angle stays
        // at the range's min. With size 4 over 0 to 360, indices 0 to 4 give 0, 90, 180, 270 and 0
        // again: max itself is not reached, so a full circle gets no doubled point.
        if (angleRangeSequenceSize > 0 && emissionIndex > 0)
            step = static_cast<double>(emissionIndex % angleRangeSequenceSize) / angleRangeSequenceSize;
        degrees = angleRangeInDegrees.min +
                  (static_cast<double>(angleRangeInDegrees.max) - angleRangeInDegrees.min) * static_cast<float>(step);
    }
    else
    {
        degrees = angleRangeInDegrees.Random(stream);
    }
    return Rounded(static_cast<double>(Rounded(degrees)) * kEmitterDegreesToRadians);
}

void RingEmitterImpl::Emit(ParticleState& particle, const ParticleEmitContext& context) const
{
    RandomStream& stream = *context.randomStream;
    const float angle = GetAngle(stream, context.emissionIndex);
    const double cosine = Cos(angle);
    const double sine = Sin(angle);
    // On the edge the max is taken without a draw, so useEdge also shifts which random numbers the
    // later values receive.
    const double rx = useEdge ? radiusX.max : radiusX.Random(stream);
    const double ry = useEdge ? radiusY.max : radiusY.Random(stream);
    // The normal offset is the one draw among these arguments, which keeps the order of draws
    // fixed. Radii 3 and 1 at 90 degrees give (0, 1).
    const Vector3 localPosition(Rounded(rx * cosine), Rounded(ry * sine), ringNormalOffset.Random(stream));
    particle.position = ToWorldPosition(localPosition, context.basis);

    const double radial = radialVelocity.Random(stream);
    const double tangential = tangentialVelocity.Random(stream);
    // Outwards is (cosine, sine) and around is (-sine, cosine), whatever the two radii are. At 90
    // degrees a radial speed of 2 and a tangential speed of 1 give (-1, 2).
    const Vector3 localVelocity(Rounded(radial * cosine - tangential * sine),
                                Rounded(tangential * cosine + radial * sine), ringNormalVelocity.Random(stream));
    particle.velocity = ToWorldDirection(localVelocity, context.basis);
    // Needs the world velocity, so it follows the line that sets it.
    SetRotationFromVelocity(particle, context.basis);
}

DEFINE_READ_WRITE_THROUGH_VISIT(RingEmitterImpl)

template <typename Io>
void RingEmitterImpl::Visit(Io& io)
{
    io.Bool("useEdge", useEdge);
    VisitBoundedFloatRange(io, "radiusX", radiusX, ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "radiusY", radiusY, ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "ringNormalOffset", ringNormalOffset, ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "ringNormalVelocity", ringNormalVelocity, ParticleDataLimits::kMaxSpeed);
    VisitBoundedFloatRange(io, "radialVelocity", radialVelocity, ParticleDataLimits::kMaxSpeed);
    VisitBoundedFloatRange(io, "tangentialVelocity", tangentialVelocity, ParticleDataLimits::kMaxSpeed);
    VisitBoundedFloatRange(io, "angleRangeInDegrees", angleRangeInDegrees, ParticleDataLimits::kMaxAngle);
    io.Enum("angleRangeBehavior", angleRangeBehavior);
    // Passed without a limit; GetAngle copes with zero and negative sizes.
    io.Int("angleRangeSequenceSize", angleRangeSequenceSize);
}

void RingEmitterImpl::AddValues(ReflectionValueList& list)
{
    list.AddBool("Use Edge", kRingEmitterGroup, &useEdge);
    list.AddObject("Ring Radius X", kRingEmitterGroup, &radiusX);
    list.AddObject("Ring Radius Y", kRingEmitterGroup, &radiusY);
    list.AddObject("Ring Normal Offset", kRingEmitterGroup, &ringNormalOffset);
    list.AddObject("Ring Normal Velocity", kRingEmitterGroup, &ringNormalVelocity);
    list.AddObject("Radial Velocity", kRingEmitterGroup, &radialVelocity);
    list.AddObject("Tangential Velocity", kRingEmitterGroup, &tangentialVelocity);
    list.AddObject("Angle Range", kRingEmitterGroup, &angleRangeInDegrees);
    list.AddEnum(&angleRangeBehavior);
    list.AddInt("Angle Range Sequence Size", kRingEmitterGroup, &angleRangeSequenceSize);
}

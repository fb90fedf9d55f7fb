/*
 * Moves a particle along a sine by adding, step by step, the difference between the offset now and
 * the offset one step ago. InitData stores the amplitude and the angular speed that Apply reads
 * back, so it has to run before Apply for the same data. Visit refuses a period range that is not
 * above 0 while reading, and InitData checks the range again because the fields can also be edited
 * through AddValues.
 */
#include "Core/Effect/Particle/OscillateModifierImpl.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/BoundedFloatRange.h"
#include "Core/Math/MathLib.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr float kOscillateTwoPi = 6.2831855f;
}

DEFINE_READ_WRITE_THROUGH_VISIT(OscillateModifierImpl)

template <typename Io>
void OscillateModifierImpl::Visit(Io& io)
{
    io.Vector3("oscillationDirection", oscillationDirection, -ParticleDataLimits::kMaxDistance,
               ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "amplitude", amplitude, ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "period", period, ParticleDataLimits::kMaxAngle);
    // Refused where it is read: every particle the modifier starts would otherwise report it again.
    if (io.IsReading() && (!(period.min > 0.0f) || !(period.max > 0.0f)))
    {
        io.archive.ReportErrorFormat("period is out of range. min = %g , max = %g , allowed = above 0",
                                     static_cast<double>(period.min), static_cast<double>(period.max));
        io.archive.MarkFailed();
        // The archive is marked as failed, yet the object is left with the default range of 1 to
        // 1, so it holds a usable period.
        period = OscillateModifierImpl().period;
    }
}

void OscillateModifierImpl::InitData(float data[kDataCount], RandomStream& stream) const
{
    data[0] = amplitude.Random(stream);
    // A period of 0 or less (or NaN) would make the speed negative or NaN: such a modifier stands still.
    const bool isMinimumValid = ASSERT(period.min > 0.0f);
    // Both bounds are checked before the results are combined, so a bad minimum does not hide a
    // bad maximum.
    const bool isMaximumValid = ASSERT(period.max > 0.0f);
    data[1] =
        isMinimumValid && isMaximumValid ? Rounded(static_cast<double>(period.Random(stream)) * kOscillateTwoPi) : 0.0f;
}

void OscillateModifierImpl::Apply(ParticleState& particle, RandomStream&, const Basis&, const float data[kDataCount],
                                  float dt, float modifierTime, float) const
{
    const double speed = data[1];
    const float now = Sin(Rounded(speed * modifierTime));
    // The sine one step back is computed again instead of stored. With data[0] = 2, a speed of
    // 1.5708, a modifier time of 1 and a dt of 1, now is 1 and before is 0, so the offset is 2.
    const float before = Sin(Rounded(speed * (static_cast<double>(modifierTime) - dt)));
    const float offset = Rounded(static_cast<double>(data[0]) * (static_cast<double>(now) - before));
    // The offset is added to the position, so movement from other sources is kept. The direction
    // is used at its stored length: a vector of length 2 doubles the swing.
    particle.position += oscillationDirection * offset;
}

void OscillateModifierImpl::AddValues(ReflectionValueList& list)
{
    list.AddVector3("Oscillation Direction", "OscillateModifier", &oscillationDirection);
    list.AddObject("Amplitude", "OscillateModifier", &amplitude);
    list.AddObject("Period", "OscillateModifier", &period);
}

/*
 * Starts particles on a rectangle and sends them along its normal. Emit draws the start in the
 * basis' own frame, X and Y across the rectangle and Z off it, then carries position and velocity
 * into the world. Visit and AddValues hand the same four ranges to the archive and to reflection.
 */
#include "Core/Effect/Particle/PlaneEmitterImpl.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Effect/Particle/ParticleEmitContext.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/BoundedFloatRange.h"
#include "Core/Math/RandomStream.h"
#include "Core/Reflect/ReflectionValueList.h"

namespace
{
constexpr const char* kPlaneEmitterGroup = "Plane Emitter";

}

void PlaneEmitterImpl::Emit(ParticleState& particle, const ParticleEmitContext& context) const
{
    RandomStream& stream = *context.randomStream;
    // Drawn into locals one by one because C++ leaves the evaluation order of call arguments open;
    // a given stream state then yields the same point with any compiler. With rangeX -2 to 2 and
    // rangeY -1 to 1 the points fill a 4 by 2 rectangle.
    const float x = rangeX.Random(stream);
    const float y = rangeY.Random(stream);
    const float z = planeNormalOffset.Random(stream);
    particle.position = ToWorldPosition(Vector3(x, y, z), context.basis);
    particle.velocity = ToWorldDirection(Vector3(0.0f, 0.0f, planeNormalVelocity.Random(stream)), context.basis);
    // Comes last, since it works from the velocity set just above.
    SetRotationFromVelocity(particle, context.basis);
}

DEFINE_READ_WRITE_THROUGH_VISIT(PlaneEmitterImpl)

template <typename Io>
void PlaneEmitterImpl::Visit(Io& io)
{
    VisitBoundedFloatRange(io, "rangeX", rangeX, ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "rangeY", rangeY, ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "planeNormalOffset", planeNormalOffset, ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "planeNormalVelocity", planeNormalVelocity, ParticleDataLimits::kMaxSpeed);
}

void PlaneEmitterImpl::AddValues(ReflectionValueList& list)
{
    list.AddObject("Range X", kPlaneEmitterGroup, &rangeX);
    list.AddObject("Range Y", kPlaneEmitterGroup, &rangeY);
    list.AddObject("Plane Normal Offset", kPlaneEmitterGroup, &planeNormalOffset);
    list.AddObject("Plane Normal Velocity", kPlaneEmitterGroup, &planeNormalVelocity);
}

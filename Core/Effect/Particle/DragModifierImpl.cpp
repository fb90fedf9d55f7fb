#include "Core/Effect/Particle/DragModifierImpl.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/MathLib.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Utility/Output.h"

namespace
{
// At or below this squared speed a dragged particle stops.
constexpr float kDragStopSpeedSquared = 0.001f;
}

DEFINE_READ_WRITE_THROUGH_VISIT(DragModifierImpl)

template <typename Io>
void DragModifierImpl::Visit(Io& io)
{
    io.Float("coefficient", coefficient, 0.0f, ParticleDataLimits::kMaxFactor);
}

void DragModifierImpl::InitData(float[kDataCount], RandomStream&) const
{
}

void DragModifierImpl::Apply(ParticleState& particle, RandomStream&, const Basis&, const float[kDataCount], float dt,
                             float, float) const
{
    if (!HasMass(particle))
        return;
    const float speedSquared = particle.velocity.LengthSquared();
    if (speedSquared <= kDragStopSpeedSquared)
    {
        particle.velocity = Vector3();
        return;
    }
    const float speed = Sqrt(speedSquared);
    const Vector3 direction = Vector3::Divide(particle.velocity, speed);
    // Within one step the drag changes the velocity by at most twice itself, so it never speeds a
    // particle up. A mass below 1 scales the limit down with it: unscaled, a light particle's change
    // would be 2 / mass times its speed, and it would grow by that factor every step.
    const double limitMass = Min(particle.mass, 1.0f);
    const float limit = Rounded(2.0 * limitMass / (static_cast<double>(speed) * dt));
    const float drag = Min(limit, coefficient);
    const float magnitude = Rounded(static_cast<double>(drag) * speedSquared / particle.mass);
    particle.acceleration -= direction * magnitude;
    ASSERT(particle.acceleration.IsFinite());
}

void DragModifierImpl::AddValues(ReflectionValueList& list)
{
    list.AddFloat("Coefficient", "DragModifier", &coefficient);
}

/*
 * Emits single particles from the point, ring, plane and sphere shapes and checks where they
 * start, how they move and which way they face. A shape takes its random numbers, basis and
 * emission index from a context and writes its results into the particle it is given. Ranges with
 * equal ends make a random draw predictable, so that most results can be worked out by hand.
 */
#include "Core/Effect/Particle/ParticleEmitterImpl.h"

#include "Core/Effect/Particle/ParticleEmitContext.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Effect/Particle/PlaneEmitterImpl.h"
#include "Core/Effect/Particle/PointEmitterImpl.h"
#include "Core/Effect/Particle/RingEmitterImpl.h"
#include "Core/Effect/Particle/SphereEmitterImpl.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Support/ExpectNearBasis.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

namespace
{
constexpr float kShapeTolerance = 1e-5f;

// An emitter basis away from the origin and turned a quarter about Y.
Basis TurnedBasis()
{
    Basis basis;
    basis.position = Vector3(3.0f, 1.0f, -2.0f);
    basis.rotation.SetRotationY(kHalfPi);
    return basis;
}

class ParticleEmitterShapeTest : public testing::Test
{
protected:
    // Emits into a fresh particle, so nothing carries over from an earlier call except the random
    // stream, which goes on from where it was. The emission index only matters to shapes that step
    // through a sequence.
    ParticleState Emit(const ParticleEmitterImpl& shape, int32_t emissionIndex = 0)
    {
        ParticleEmitContext context;
        context.randomStream = &stream;
        context.basis = basis;
        context.emissionIndex = emissionIndex;
        ParticleState particle;
        shape.Emit(particle, context);
        return particle;
    }

    OutputCapture capture;
    RandomStream stream;
    // Moved and turned, so that a shape which ignores the basis, or mixes up local and world axes,
    // gives a visibly wrong result.
    Basis basis = TurnedBasis();
};
}

TEST_F(ParticleEmitterShapeTest, APointWithoutVarianceEmitsAlongTheBasisZAxisWithTheBasisRotation)
{
    PointEmitterImpl point;
    point.forwardVelocity = FloatRange(4.0f, 4.0f);
    for (int32_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const ParticleState particle = Emit(point, i);
        ExpectVectorNear(basis.position, particle.position);
        // Row 2 of the rotation is the basis Z axis, as rows 0 and 1 are its X and Y axes.
        ExpectVectorNear(basis.rotation.GetRow(2) * 4.0f, particle.velocity);
        ExpectRotationNear(basis.rotation, particle.rotation);
    }
    EXPECT_TRUE(capture.IsClean());
}

// A file's range may reach below zero: the spray's cone is the drawn angle's size, without a report.
TEST_F(ParticleEmitterShapeTest, APointWithVarianceSpraysWithinItsCone)
{
    // A fixed angle, a fixed negative angle and a range across zero all have to stay within the
    // same cone.
    for (const FloatRange& variance : {FloatRange(10.0f, 10.0f), FloatRange(-10.0f, -10.0f), FloatRange(-10.0f, 10.0f)})
    {
        SCOPED_TRACE(testing::Message() << variance.min << " to " << variance.max);
        PointEmitterImpl point;
        point.forwardVelocity = FloatRange(1.0f, 1.0f);
        point.angleVarianceInDegrees = variance;
        // The least cosine allowed is that of two turns of 10 degrees about axes at right angles:
        // 0.985 * 0.985 is about 0.970, or 14 degrees off the axis. The tolerance allows for
        // rounding.
        const float leastCosine = Cos(10.0f * 0.017453293f) * Cos(10.0f * 0.017453293f) - kShapeTolerance;
        bool hasTurned = false;
        for (int32_t i = 0; i < 20; ++i)
        {
            const ParticleState particle = Emit(point, i);
            // The speed is 1 and the axis has unit length, so the dot product is the cosine of the
            // angle between them.
            const float cosine = Vector3::Dot(particle.velocity, basis.rotation.GetRow(2));
            EXPECT_GE(cosine, leastCosine);
            // The rotation follows the spray, whatever the speed.
            ExpectVectorNear(particle.velocity, particle.rotation.GetRow(2));
            hasTurned = hasTurned || cosine < 1.0f - kShapeTolerance;
        }
        // A point that ignored its variance would pass the cone check, so at least one of the 20
        // particles has to leave the axis.
        EXPECT_TRUE(hasTurned);
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ParticleEmitterShapeTest, ARingSequenceStepsRoundItsRangeAndStartsAgain)
{
    // The identity basis lets the expected positions be written as plain coordinates.
    basis = Basis();
    RingEmitterImpl ring;
    ring.useEdge = true;
    // With useEdge the largest radius counts, so each particle lands at 2 although the range
    // starts at 0.
    ring.radiusX = FloatRange(0.0f, 2.0f);
    ring.radiusY = FloatRange(0.0f, 2.0f);
    ring.angleRangeBehavior = AngleRangeBehavior::SequenceLoop;
    ring.angleRangeSequenceSize = 4;
    const Vector3 expected[] = {
        {2.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {-2.0f, 0.0f, 0.0f}, {0.0f, -2.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};
    // Four steps round the circle are 90 degrees each: index 0 is at 0 degrees, index 3 at 270,
    // and index 4 starts again at 0.
    for (int32_t i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        ExpectVectorNear(expected[i], Emit(ring, i).position);
    }

    // A sequence of no steps stays at the least angle.
    ring.angleRangeInDegrees = FloatRange(90.0f, 360.0f);
    ring.angleRangeSequenceSize = 0;
    for (int32_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        // 90 degrees on the edge radius of 2 is the point (0, 2, 0), whatever the emission index.
        ExpectVectorNear(Vector3(0.0f, 2.0f, 0.0f), Emit(ring, i).position);
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ParticleEmitterShapeTest, ARingMovesOutwardsRoundAndAlongItsNormalInTheBasisFrame)
{
    RingEmitterImpl ring;
    ring.useEdge = true;
    ring.radiusX = FloatRange(1.0f, 1.0f);
    ring.radiusY = FloatRange(1.0f, 1.0f);
    ring.ringNormalOffset = FloatRange(0.5f, 0.5f);
    ring.radialVelocity = FloatRange(2.0f, 2.0f);
    ring.tangentialVelocity = FloatRange(3.0f, 3.0f);
    ring.ringNormalVelocity = FloatRange(1.0f, 1.0f);
    ring.angleRangeInDegrees = FloatRange(90.0f, 90.0f);
    const ParticleState particle = Emit(ring);
    const Vector3 x = basis.rotation.GetRow(0);
    const Vector3 y = basis.rotation.GetRow(1);
    const Vector3 z = basis.rotation.GetRow(2);
    // The radius of 1 at 90 degrees gives one unit along Y, and the offset adds half a unit along
    // the ring's normal, Z.
    ExpectVectorNear(basis.position + y + z * 0.5f, particle.position);
    // At 90 degrees outwards is the basis Y axis and round is against its X axis.
    ExpectVectorNear(y * 2.0f - x * 3.0f + z, particle.velocity);
    // The three speeds add up to a vector of length sqrt(4 + 9 + 1), about 3.74. It is normalized
    // before the comparison, as a row of a rotation has length 1.
    Vector3 direction = particle.velocity;
    direction.Normalize();
    ExpectVectorNear(direction, particle.rotation.GetRow(2));
}

TEST_F(ParticleEmitterShapeTest, APlaneWithoutVelocityKeepsTheBasisRotation)
{
    PlaneEmitterImpl plane;
    plane.rangeX = FloatRange(1.0f, 1.0f);
    plane.rangeY = FloatRange(2.0f, 2.0f);
    plane.planeNormalOffset = FloatRange(-1.0f, -1.0f);
    const ParticleState particle = Emit(plane);
    ExpectVectorNear(basis.TransformPoint(Vector3(1.0f, 2.0f, -1.0f)), particle.position);
    // Without velocity there is no direction to face, so the rotation is expected to stay that of
    // the basis.
    ExpectVectorNear(Vector3(), particle.velocity);
    ExpectRotationNear(basis.rotation, particle.rotation);
}

TEST_F(ParticleEmitterShapeTest, ASphereAtLatitudeZeroSitsOnTheBasisYAxisMovingAlongLocalX)
{
    SphereEmitterImpl sphere;
    sphere.radiusX = FloatRange(1.0f, 1.0f);
    sphere.radiusY = FloatRange(0.5f, 3.0f);
    sphere.radiusZ = FloatRange(1.0f, 1.0f);
    // Latitude 0 is the pole on the Y axis, where the X and Z radii have no effect on the
    // position.
    sphere.latitudeAngleRangeInDegrees = FloatRange(0.0f, 0.0f);
    // The longitude is drawn from the full circle, yet position and velocity are the same for any
    // draw.
    sphere.longitudeAngleRangeInDegrees = FloatRange(0.0f, 360.0f);
    sphere.azimuthalTangentialVelocity = FloatRange(2.0f, 2.0f);
    const ParticleState particle = Emit(sphere);
    // On the surface the largest radius counts.
    ExpectVectorNear(basis.position + basis.rotation.GetRow(1) * 3.0f, particle.position);
    ExpectVectorNear(basis.rotation.GetRow(0) * 2.0f, particle.velocity);
    EXPECT_TRUE(capture.IsClean());
}

// Shapes set position, velocity and rotation, but an acceleration given beforehand has to survive
// the call.
TEST_F(ParticleEmitterShapeTest, EveryShapeKeepsTheParticlesAcceleration)
{
    const PointEmitterImpl point;
    const RingEmitterImpl ring;
    const PlaneEmitterImpl plane;
    const SphereEmitterImpl sphere;
    const ParticleEmitterImpl* const shapes[] = {&point, &ring, &plane, &sphere};
    for (const ParticleEmitterImpl* shape : shapes)
    {
        // The context is built here rather than by the fixture's Emit, because that starts from
        // its own particle and leaves no chance to set the acceleration first.
        ParticleEmitContext context;
        context.randomStream = &stream;
        context.basis = basis;
        ParticleState particle;
        particle.acceleration = Vector3(0.0f, -9.8f, 0.0f);
        shape->Emit(particle, context);
        EXPECT_TRUE(particle.acceleration.IsEqual(Vector3(0.0f, -9.8f, 0.0f)));
    }
}

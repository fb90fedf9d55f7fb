/*
 * Checks the particle modifiers one kind at a time, without an emitter. Start draws a definition's
 * random values into a running modifier, and Run ages a bare particle and applies the kind to it,
 * so the expected state can be worked out by hand from rate and time. The fixture's random stream,
 * emitter basis and modifier time are shared by the calls within a test, and the time adds up from
 * one Run to the next. The time windows are checked separately through IsInWindow, and the last
 * test writes an oscillation to an archive and reads it back.
 */
#include "Core/Effect/Particle/ParticleModifierImpl.h"

#include "Core/Effect/Particle/OscillateModifierImpl.h"
#include "Core/Effect/Particle/ParticleModifier.h"
#include "Core/Effect/Particle/ParticleModifierDef.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/Basis.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The modifier's impl points into the definition it was started from, so a test must keep that
// definition alive for as long as it uses the modifier.
class ParticleModifierKindTest : public testing::Test
{
protected:
    // A running modifier of def, its values drawn.
    ParticleModifier Start(const ParticleModifierDef& def)
    {
        // The drawn values live in the modifier, so changing the definition afterwards needs a new
        // Start to have an effect on them.
        ParticleModifier modifier;
        modifier.Init(def, stream);
        return modifier;
    }

    // steps steps of dt seconds of the kind on the particle, ageing it and the modifier time as an
    // emitter does.
    void Run(const ParticleModifier& modifier, ParticleState& particle, int steps, float dt)
    {
        // The age and the modifier time move on before the kind is applied, so the first call
        // already sees a time of dt. Nothing here integrates velocity or acceleration: a test sees
        // the raw change the kind makes.
        for (int i = 0; i < steps; ++i)
        {
            particle.timeElapsed += dt;
            modifierTime += dt;
            // The last argument is the start of the time window, here the particle's birth. The
            // window itself is not asked for, so the kind acts at whatever age the particle has.
            modifier.impl->Apply(particle, stream, emitBasis, modifier.data, dt, modifierTime, 0.0f);
        }
    }

    OutputCapture capture;
    // A stream built by default gives the same sequence as another one built so, which lets a test
    // replay the draws.
    RandomStream stream;
    Basis emitBasis;
    // Not reset between calls of Run, so oscillation goes on where the previous call left it.
    float modifierTime = 0.0f;
};

// One particle age against one time context. The window start is expected to be set even where the
// particle is outside the window.
struct WindowCase
{
    const char* what;
    ParticleModifierTimeContext context;
    ParticleModifierTimeAnchor anchor;
    FloatRange time;
    float repeatDelay;
    float age;
    bool isInWindow;
    float windowStart;
};
}

TEST_F(ParticleModifierKindTest, TheTimeContextsChooseTheParticlesByAge)
{
    using Context = ParticleModifierTimeContext;
    using Anchor = ParticleModifierTimeAnchor;
    // Particles live 3 s; anchored at the End, a time of 1 s means 2 s of age.
    const WindowCase cases[] = {
        {"always", Context::Always, Anchor::Begin, {1.0f, 1.0f}, 0.0f, 0.0f, true, 0.0f},
        {"repeat, in the second window", Context::Repeat, Anchor::End, {0.5f, 0.5f}, 1.5f, 2.25f, true, 2.0f},
        {"repeat, in the gap", Context::Repeat, Anchor::Begin, {0.5f, 0.5f}, 1.5f, 1.0f, false, 0.0f},
        {"repeat, at birth", Context::Repeat, Anchor::Begin, {0.5f, 0.5f}, 1.5f, 0.0f, false, 0.0f},
        {"initial delay, first window",
         Context::RepeatWithInitialDelay,
         Anchor::Begin,
         {0.5f, 0.5f},
         1.5f,
         1.75f,
         true,
         1.5f},
        {"initial delay, before it",
         Context::RepeatWithInitialDelay,
         Anchor::Begin,
         {0.5f, 0.5f},
         1.5f,
         1.0f,
         false,
         1.5f},
        {"before the end's last second", Context::Before, Anchor::End, {1.0f, 1.0f}, 0.0f, 2.0f, true, 0.0f},
        {"in the last second, not before", Context::Before, Anchor::End, {1.0f, 1.0f}, 0.0f, 2.5f, false, 0.0f},
        {"in the last second", Context::After, Anchor::End, {1.0f, 1.0f}, 0.0f, 2.5f, true, 2.0f},
        {"before the last second, not after", Context::After, Anchor::End, {1.0f, 1.0f}, 0.0f, 1.5f, false, 2.0f},
        {"after from the birth", Context::After, Anchor::Begin, {1.0f, 1.0f}, 0.0f, 1.0f, true, 1.0f},
        {"inside", Context::Inside, Anchor::Begin, {1.0f, 2.0f}, 0.0f, 2.0f, true, 1.0f},
        {"inside, bounds in the End's order", Context::Inside, Anchor::End, {0.5f, 2.0f}, 0.0f, 1.0f, true, 2.5f},
        {"not inside", Context::Inside, Anchor::Begin, {1.0f, 2.0f}, 0.0f, 0.5f, false, 1.0f},
        {"outside, early", Context::Outside, Anchor::Begin, {1.0f, 2.0f}, 0.0f, 0.5f, true, 0.0f},
        {"outside, late", Context::Outside, Anchor::Begin, {1.0f, 2.0f}, 0.0f, 2.5f, true, 2.0f},
        {"not outside", Context::Outside, Anchor::Begin, {1.0f, 2.0f}, 0.0f, 1.5f, false, 2.0f},
    };
    for (const WindowCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ParticleModifierDef def;
        // Some real kind is needed, since starting a modifier without one raises an assert. Which
        // one makes no difference to the window.
        def.type = ParticleModifierType::Drag;
        def.modifyParticleTimeContext = c.context;
        def.modifyParticleTimeAnchor = c.anchor;
        def.modifyParticleTime = c.time;
        def.modifyParticleRepeatDelayTime = FloatRange(c.repeatDelay, c.repeatDelay);
        const ParticleModifier modifier = Start(def);
        ParticleState particle;
        // An anchor at the End is counted back from this, so a time of 1 s becomes an age of 3 - 1
        // = 2 s.
        particle.duration = 3.0f;
        particle.timeElapsed = c.age;
        // No case expects -1, so a start that was left unwritten would show.
        float windowStart = -1.0f;
        EXPECT_EQ(c.isInWindow, modifier.IsInWindow(particle, windowStart));
        EXPECT_FLOAT_EQ(c.windowStart, windowStart);
    }
    EXPECT_TRUE(capture.IsClean());
}

// The order of the draws is part of the behaviour: one draw added, dropped or moved changes the
// values of those after it. The four size ranges do not overlap, so two swapped values would be
// told apart.
TEST_F(ParticleModifierKindTest, ARunningModifierDrawsItsKindsValuesFirstThenItsOwnInOrder)
{
    ParticleModifierDef def;
    def.type = ParticleModifierType::Size;
    def.size.widthChangeRate = FloatRange(1.0f, 2.0f);
    def.size.heightChangeRate = FloatRange(3.0f, 4.0f);
    def.size.stopWidth = FloatRange(5.0f, 6.0f);
    def.size.stopHeight = FloatRange(7.0f, 8.0f);
    def.startDelay = FloatRange(0.0f, 1.0f);
    // The limit below is a real range, yet an infinite duration must skip its draw. If it did not,
    // the particle count and the values after it would differ from the replay.
    def.duration.isInfinite = true;
    def.duration.limit = FloatRange(10.0f, 20.0f);
    def.maxParticleCount.limit = FloatRange(30.0f, 40.0f);
    def.modifyParticleTime = FloatRange(0.5f, 0.75f);
    def.modifyParticleRepeatDelayTime = FloatRange(1.0f, 1.5f);
    const ParticleModifier modifier = Start(def);

    // A fresh stream in the same starting state as the fixture's repeats the sequence Start has
    // used.
    RandomStream expected;
    const float widthRate = expected.FloatInRange(1.0f, 2.0f);
    const float heightRate = expected.FloatInRange(3.0f, 4.0f);
    const float stopWidth = expected.FloatInRange(5.0f, 6.0f);
    const float stopHeight = expected.FloatInRange(7.0f, 8.0f);
    const float startDelay = expected.FloatInRange(0.0f, 1.0f);
    // The infinite duration draws nothing.
    const float maxCount = expected.FloatInRange(30.0f, 40.0f);
    const float windowTime = expected.FloatInRange(0.5f, 0.75f);
    const float repeatDelay = expected.FloatInRange(1.0f, 1.5f);
    // The kind is the definition's own member and not a copy.
    EXPECT_EQ(&def.size, modifier.impl);
    // The four values lie in data in the order they were drawn. The slot after them is checked to
    // hold 0.
    EXPECT_EQ((std::vector<float>{widthRate, heightRate, stopWidth, stopHeight, 0.0f}),
              std::vector<float>(modifier.data, modifier.data + 5));
    EXPECT_EQ(startDelay, modifier.startDelay);
    EXPECT_EQ(0.0f, modifier.durationLimit);
    EXPECT_EQ(maxCount, modifier.maxParticleCountLimit);
    EXPECT_EQ(windowTime, modifier.modifyParticleTime);
    EXPECT_EQ(repeatDelay, modifier.modifyParticleRepeatDelayTime);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ParticleModifierKindTest, AModifierOfNoKindIsReportedAndHasNone)
{
    // The type is left at its default, which stands for no kind.
    ParticleModifierDef def;
    def.name = "fade";
    const ParticleModifier modifier = Start(def);
    EXPECT_EQ(nullptr, modifier.impl);
    // The capture records the text of the failed condition, and the run goes on. The name of the
    // missing kind is empty, which leaves the leading space in the text below.
    EXPECT_EQ(Strings{"false"}, capture.Asserts());
    EXPECT_EQ(" Modifier [fade]", std::string(def.ToString().GetBuffer()));
    def.type = ParticleModifierType::Oscillate;
    EXPECT_EQ("Oscillate Modifier [fade]", std::string(def.ToString().GetBuffer()));
}

// At a rate of 2, a step of 0.25 s takes 0.5 off the alpha: from 1 to 0.5 and then to 0. Death
// comes from reaching a stop of 0, the default here. The numbers are exact in binary, so they can
// be compared without a tolerance.
TEST_F(ParticleModifierKindTest, AlphaFadesAtItsRateAndAParticleFadedOutDies)
{
    ParticleModifierDef def;
    def.type = ParticleModifierType::Alpha;
    def.alpha.changeRate = FloatRange(2.0f, 2.0f);
    const ParticleModifier modifier = Start(def);
    ParticleState particle;
    Run(modifier, particle, 1, 0.25f);
    EXPECT_EQ(0.5f, particle.color.a);
    EXPECT_FALSE(particle.isDead);
    Run(modifier, particle, 1, 0.25f);
    EXPECT_EQ(0.0f, particle.color.a);
    EXPECT_TRUE(particle.isDead);

    // Towards a stop above 0 the alpha rises and stops there; the particle lives.
    def.alpha.stopAlpha = FloatRange(0.75f, 0.75f);
    const ParticleModifier rising = Start(def);
    ParticleState faint;
    faint.color.a = 0.25f;
    // Each step adds 2 x 0.125 = 0.25, so the stop of 0.75 is reached after two. The third would
    // go to 1 if the stop did not hold. The rate has no sign of its own: the alpha moves towards
    // the stop from either side.
    Run(rising, faint, 3, 0.125f);
    EXPECT_EQ(0.75f, faint.color.a);
    EXPECT_FALSE(faint.isDead);
}

// The default colours are red and blue. With a change of 2 s, four steps of 0.25 s are halfway.
// Eight more bring the age to 3 s, past the end, where the blend must hold. The alpha of 0.5 is
// not part of the blend.
TEST_F(ParticleModifierKindTest, ColorBlendsFromRedToBlueAndStaysBlue)
{
    ParticleModifierDef def;
    def.type = ParticleModifierType::Color;
    def.color.changeDuration = FloatRange(2.0f, 2.0f);
    const ParticleModifier modifier = Start(def);
    ParticleState particle;
    particle.color.a = 0.5f;
    Run(modifier, particle, 4, 0.25f);
    EXPECT_FLOAT_EQ(0.5f, particle.color.r);
    EXPECT_FLOAT_EQ(0.0f, particle.color.g);
    EXPECT_FLOAT_EQ(0.5f, particle.color.b);
    EXPECT_EQ(0.5f, particle.color.a);
    Run(modifier, particle, 8, 0.25f);
    EXPECT_EQ(0.0f, particle.color.r);
    EXPECT_EQ(1.0f, particle.color.b);

    // Counted from the window's start, the blend begins there.
    ParticleState late;
    late.timeElapsed = 1.5f;
    // Applied directly in order to pass a window start of 1 s. The age is 1.5 s, so 0.5 s of the 2
    // s have passed and a quarter of the red is gone.
    modifier.impl->Apply(late, stream, emitBasis, modifier.data, 0.01f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(0.75f, late.color.r);
}

TEST_F(ParticleModifierKindTest, DragLeavesMasslessParticlesAndStopsSlowOnes)
{
    ParticleModifierDef def;
    def.type = ParticleModifierType::Drag;
    def.drag.coefficient = 0.5f;
    const ParticleModifier modifier = Start(def);

    ParticleState massless;
    massless.velocity = Vector3(0.01f, 0.0f, 0.0f);
    Run(modifier, massless, 1, 0.01f);
    EXPECT_TRUE(massless.velocity.IsEqual(Vector3(0.01f, 0.0f, 0.0f)));

    ParticleState slow;
    slow.mass = 1.0f;
    slow.velocity = Vector3(0.03f, 0.0f, 0.0f);
    Run(modifier, slow, 1, 0.01f);
    EXPECT_TRUE(slow.velocity.IsEqual(Vector3()));

    ParticleState fast;
    fast.mass = 2.0f;
    fast.velocity = Vector3(0.0f, 0.0f, 4.0f);
    Run(modifier, fast, 1, 0.01f);
    // 0.5 x 16 / 2 against the motion.
    EXPECT_FLOAT_EQ(-4.0f, fast.acceleration.z);
    EXPECT_TRUE(capture.IsClean());
}

// The plain drag formula would overshoot here. At mass 0.02 and speed 10 it gives 4 x 100 / 0.02 =
// 20000, or about 667 within one step of 1/30 s, which would throw the particle backwards faster
// than it came. At mass 2 it is about 6.7, less than the speed. Both ends of the range must slow
// down or hold.
TEST_F(ParticleModifierKindTest, DragNeverSpeedsAParticleUpWhateverItsMass)
{
    ParticleModifierDef def;
    def.type = ParticleModifierType::Drag;
    def.drag.coefficient = 4.0f;
    const ParticleModifier modifier = Start(def);
    for (const float mass : {0.02f, 0.5f, 1.0f, 2.0f})
    {
        SCOPED_TRACE(mass);
        ParticleState particle;
        particle.mass = mass;
        particle.velocity = Vector3(0.0f, 0.0f, 10.0f);
        const float dt = 1.0f / 30.0f;
        for (int step = 0; step < 60; ++step)
        {
            const float speed = particle.velocity.Length();
            Run(modifier, particle, 1, dt);
            // As the emitter integrates the forces.
            particle.velocity += particle.acceleration * dt;
            // Cleared after it has been used, so each step begins without the acceleration of the
            // one before.
            particle.acceleration = Vector3();
            // The small factor allows for rounding where the speed barely changes.
            ASSERT_LE(particle.velocity.Length(), speed * 1.0001f) << "step " << step;
        }
    }
    EXPECT_TRUE(capture.IsClean());
}

// The vector is not brought to unit length: a force of 1 on a mass of 1 gives its 9.8 unchanged.
TEST_F(ParticleModifierKindTest, PushInTheWorldsDownwardsDirectionIsGravity)
{
    ParticleModifierDef def;
    def.type = ParticleModifierType::Push;
    def.push.force = FloatRange(1.0f, 1.0f);
    def.push.forceDirection = PushModifierForceDirection::FixedInWorldSpace;
    def.push.forceDirectionVector = Vector3(0.0f, -9.8f, 0.0f);
    const ParticleModifier modifier = Start(def);
    ParticleState particle;
    particle.mass = 1.0f;
    Run(modifier, particle, 1, 0.01f);
    EXPECT_TRUE(particle.acceleration.IsEqual(Vector3(0.0f, -9.8f, 0.0f)));
}

TEST_F(ParticleModifierKindTest, PushDirectionsFollowTheirFrames)
{
    // The two frames are turned about different axes, and the emitter is also moved. A direction
    // carried by the wrong frame would therefore come out different.
    emitBasis.position = Vector3(0.0f, 0.0f, 10.0f);
    emitBasis.rotation.SetRotationY(kHalfPi);
    Matrix33 particleRotation;
    particleRotation.SetRotationX(kHalfPi);
    const Vector3 vector(0.0f, 0.0f, 2.0f);
    Vector3 inEmitter;
    Matrix33::Transform(&inEmitter, vector, emitBasis.rotation);
    Vector3 inParticle;
    Matrix33::Transform(&inParticle, vector, particleRotation);
    struct Case
    {
        PushModifierForceDirection direction;
        Vector3 acceleration;
    };
    // The particle sits at the emitter's position, so the point lies along the carried vector; the
    // direction to it has unit length, the fixed ones keep the vector's length of 2.
    const Case cases[] = {
        {PushModifierForceDirection::FixedInEmitterSpace, inEmitter * 0.5f},
        {PushModifierForceDirection::FixedInParticleSpace, inParticle * 0.5f},
        {PushModifierForceDirection::ToPoint, inEmitter * 0.25f},
    };
    // Force 1 on mass 2 halves what acts on the particle. The fixed directions keep a length of 2
    // and give 1, hence the factor 0.5. The direction to the point is first cut to unit length and
    // gives 0.5, hence 0.25.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.direction));
        ParticleModifierDef def;
        def.type = ParticleModifierType::Push;
        def.push.force = FloatRange(1.0f, 1.0f);
        def.push.forceDirection = c.direction;
        def.push.forceDirectionVector = vector;
        def.push.point = vector;
        const ParticleModifier modifier = Start(def);
        ParticleState particle;
        particle.mass = 2.0f;
        particle.position = Vector3(0.0f, 0.0f, 10.0f);
        particle.rotation = particleRotation;
        Run(modifier, particle, 1, 0.01f);
        EXPECT_NEAR(c.acceleration.x, particle.acceleration.x, 1e-5f);
        EXPECT_NEAR(c.acceleration.y, particle.acceleration.y, 1e-5f);
        EXPECT_NEAR(c.acceleration.z, particle.acceleration.z, 1e-5f);
    }

    // A random start pushes every particle of the running modifier the one way, of unit length.
    ParticleModifierDef def;
    def.type = ParticleModifierType::Push;
    def.push.force = FloatRange(1.0f, 1.0f);
    const ParticleModifier modifier = Start(def);
    ParticleState first;
    first.mass = 1.0f;
    // A copy, so that both particles have the same mass and any difference would come from the
    // direction. It was drawn once in Start and is not drawn again for each particle.
    ParticleState second = first;
    Run(modifier, first, 1, 0.01f);
    Run(modifier, second, 1, 0.01f);
    EXPECT_TRUE(first.acceleration.IsEqual(second.acceleration));
    EXPECT_NEAR(1.0f, first.acceleration.Length(), 1e-5f);
    EXPECT_TRUE(capture.IsClean());
}

// The rates are sizes without a direction, and the stop decides which way a value goes. The width
// goes from 2 to 2 - 4 x 0.25 = 1 towards 0, while the height grows from 2 to 2.25 towards its
// stop of 3.
TEST_F(ParticleModifierKindTest, SizeShrunkToAStopOfZeroDies)
{
    ParticleModifierDef def;
    def.type = ParticleModifierType::Size;
    def.size.widthChangeRate = FloatRange(4.0f, 4.0f);
    def.size.heightChangeRate = FloatRange(1.0f, 1.0f);
    def.size.stopHeight = FloatRange(3.0f, 3.0f);
    const ParticleModifier modifier = Start(def);
    // A billboard's mesh scale of 1 shrinks with its width and is gone first; the particle lives on
    // until its width is gone too.
    ParticleState billboard;
    billboard.width = 2.0f;
    billboard.height = 2.0f;
    Run(modifier, billboard, 1, 0.25f);
    EXPECT_EQ(1.0f, billboard.width);
    EXPECT_EQ(2.25f, billboard.height);
    EXPECT_EQ(0.0f, billboard.meshScale);
    EXPECT_FALSE(billboard.isDead);
    Run(modifier, billboard, 1, 0.25f);
    EXPECT_EQ(0.0f, billboard.width);
    EXPECT_TRUE(billboard.isDead);

    // A mesh particle has no width; it goes once its mesh scale is gone.
    ParticleState mesh;
    mesh.meshScale = 2.0f;
    mesh.height = 2.0f;
    // The width's rate of 4 also drives the mesh scale, which goes from 2 to 1 and then to 0. The
    // zero width does not count as a death, or the particle would be gone after the first step.
    Run(modifier, mesh, 1, 0.25f);
    EXPECT_FALSE(mesh.isDead);
    Run(modifier, mesh, 1, 0.25f);
    EXPECT_EQ(0.0f, mesh.meshScale);
    EXPECT_TRUE(mesh.isDead);

    // A height shrunk to a stop of 0 removes the particle whatever its width.
    def.size.stopHeight = FloatRange(0.0f, 0.0f);
    def.size.stopWidth = FloatRange(1.0f, 1.0f);
    const ParticleModifier flattening = Start(def);
    ParticleState flat;
    flat.width = 2.0f;
    flat.height = 0.25f;
    // The height loses 1 x 0.25 and reaches 0 in this step, while the width is still on its way to
    // a stop of 1.
    Run(flattening, flat, 1, 0.25f);
    EXPECT_TRUE(flat.isDead);
}

// The axis has a length of 2 on purpose of the check below: Start must bring it to unit length.
// Two steps of 0.5 s at 90 degrees a second add up to a quarter turn.
TEST_F(ParticleModifierKindTest, RotateTurnsAboutItsAxisAtItsRate)
{
    ParticleModifierDef def;
    def.type = ParticleModifierType::Rotate;
    def.rotate.baseRotationAxis = Vector3(0.0f, 2.0f, 0.0f);
    def.rotate.axisAngleVarianceInDegrees = FloatRange(0.0f, 0.0f);
    def.rotate.rotationRate = FloatRange(90.0f, 90.0f);
    const ParticleModifier modifier = Start(def);
    EXPECT_NEAR(1.0f, modifier.data[1], 1e-6f);
    ParticleState particle;
    Run(modifier, particle, 2, 0.5f);
    Matrix33 expected;
    expected.SetRotationY(kHalfPi);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(expected.m[row][column], particle.rotation.m[row][column], 1e-5f);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ParticleModifierKindTest, AConeOfAxesBelowZeroTiltsTheAxisAsFarAsItsSize)
{
    // A range read from a file may lie below zero: the axis is still drawn within the cone of the
    // angle's size, without a report.
    for (const FloatRange& variance : {FloatRange(-10.0f, -10.0f), FloatRange(-10.0f, 10.0f), FloatRange(10.0f, 10.0f)})
    {
        SCOPED_TRACE(variance.max);
        ParticleModifierDef def;
        def.type = ParticleModifierType::Rotate;
        def.rotate.axisAngleVarianceInDegrees = variance;
        // The axis is drawn anew by each Start, so twenty tries spread over the cone.
        for (int i = 0; i < 20; ++i)
        {
            const ParticleModifier modifier = Start(def);
            // The first three values of the running modifier are the drawn axis.
            const Vector3 axis(modifier.data[0], modifier.data[1], modifier.data[2]);
            EXPECT_NEAR(1.0f, axis.Length(), 1e-5f);
            // Two tilts of at most 10 degrees about perpendicular axes.
            EXPECT_LE(Vector3::AngleBetween(axis, Vector3(0.0f, 1.0f, 0.0f)),
                      10.0f * kPi / 180.0f * std::sqrt(2.0f) + 1e-4f);
        }
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

// Each step adds the change of the sine since the step before, so the offsets sum to the sine
// itself. The runs end at 0.1 s, 0.25 s and 0.75 s, where the offset is about 0.59, 1 and -1.
TEST_F(ParticleModifierKindTest, OscillationOffsetsAddUpToTheChangeOfTheSine)
{
    ParticleModifierDef def;
    def.type = ParticleModifierType::Oscillate;
    def.oscillate.oscillationDirection = Vector3(0.0f, 0.0f, 1.0f);
    const ParticleModifier modifier = Start(def);
    // The second value is the angular speed, 2 pi divided by the default period of 1 s.
    EXPECT_FLOAT_EQ(6.2831855f, modifier.data[1]);
    ParticleState particle;
    for (const int steps : {10, 15, 50})
    {
        Run(modifier, particle, steps, 0.01f);
        SCOPED_TRACE(modifierTime);
        EXPECT_NEAR(std::sin(6.2831855 * modifierTime), particle.position.z, 1e-4f);
        EXPECT_EQ(0.0f, particle.position.x);
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ParticleModifierKindTest, AnOscillationPeriodNotAboveZeroIsReportedAndStandsStill)
{
    // The first range reaches 0 at its lower end only, and that is enough to have it reported. An
    // angular speed of 0 then stands in for the division, so the sine does not change and the
    // particle stays put.
    for (const FloatRange& period : {FloatRange(0.0f, 1.0f), FloatRange(-1.0f, -0.5f)})
    {
        // Reports add up in the capture. Without this, the first range's report would satisfy the
        // check for the second.
        capture.Clear();
        ParticleModifierDef def;
        def.type = ParticleModifierType::Oscillate;
        def.oscillate.period = period;
        const ParticleModifier modifier = Start(def);
        EXPECT_EQ(0.0f, modifier.data[1]);
        ParticleState particle;
        Run(modifier, particle, 10, 0.01f);
        EXPECT_TRUE(particle.position.IsEqual(Vector3()));
        EXPECT_FALSE(capture.Asserts().empty());
    }
}

namespace
{
// The oscillation kind as a record of its own, as its modifier reads it.
struct OscillateRecord : Archivable
{
    void Read(Archive& archive) override { kind.Read(archive); }
    void Write(Archive& archive) override { kind.Write(archive); }
    OscillateModifierImpl kind;
};
}

// Writing accepts the range from 0 to 2, so the refusal has to come from reading. The same must
// hold for each form of archive.
TEST(OscillateModifierReadTest, APeriodNotAboveZeroIsRefusedWhereItIsReadAndTheDefaultStays)
{
    for (const RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        OscillateRecord written;
        written.kind.period = FloatRange(0.0f, 2.0f);
        OscillateRecord read;
        // Set to something other than the default, so that a period of 1 afterwards shows that
        // reading put the default in place and did not just leave the member as it was.
        read.kind.period = FloatRange(3.0f, 3.0f);
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, written), read);
        // Stops the test here if there is no error, since the next line reads the first one.
        ASSERT_EQ(1u, result.errors.size());
        EXPECT_EQ("period is out of range. min = 0 , max = 2 , allowed = above 0",
                  RoundTrip::WithoutLocation(result.errors[0]));
        EXPECT_TRUE(result.asserts.empty());
        EXPECT_TRUE(read.kind.period.min == 1.0f && read.kind.period.max == 1.0f);
        // An implication: in the binary form the read as a whole must have failed. For the other
        // forms either outcome is accepted.
        EXPECT_TRUE(result.failed || form != RoundTrip::Form::Binary);
    }
}

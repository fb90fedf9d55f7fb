/*
 * Builds particle effects in memory, runs them step by step and checks how many particles the
 * emitters bear, what state these have and when the effect ends. A test adds emitters to
 * effect.def and edits them, then calls Setup and Create, and then advances time with Run, whose
 * steps last 0.01 s unless a length is given. Expected counts thus follow from rate times elapsed
 * time, less the particles whose life is over. The clean-up is set off by writing the effect's
 * current time into its hook. The second fixture adds a texture, a frame animation and a GL
 * device, and puts its own systems in the globals while a test runs. The quality rules are checked
 * on plain numbers, without an effect.
 */
#include "Core/Effect/Particle/ParticleEmitter.h"

#include "Core/Effect/Particle/Particle.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Render/Texture/TextureAnimation.h"
#include "Core/Render/Texture/TextureAnimationSystem.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Support/EffectDefBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RunningEffect.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlDevice.h"
#include "Support/TextureFileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <vector>

namespace
{
class ParticleEmitterTest : public testing::Test
{
protected:
    // The minimum of 100000 lies above the rates used here, the highest being 1000, and a rate at
    // or below the minimum is kept. A test that wants the reduction must lower the minimum before
    // Setup.
    ParticleEmitterTest()
    {
        // No reduction unless a test asks for one: the rates stand as written.
        effect.core.settings.particleEmitterRateMinimum.SetValue(100000);
    }

    // The result refers to the definition inside effect.def, so edits made before Setup take
    // effect in the run. The tests finish with one emitter before they add the next, so nothing
    // rests on the reference outliving a later addition.
    ParticleEmitterDef& AddEmitter(float rate, float life = 10.0f)
    {
        return EffectDefBuilder::AddEmitter(effect.def, rate, life);
    }

    // Declared before the effect, so it is built first and destroyed last, and still takes in what
    // the effect reports while it goes.
    OutputCapture capture;
    RunningEffect effect;
};
}

// At 10 a second the births lie 0.1 s apart, which is ten steps. The checks fall after steps 1, 9,
// 11 and 100. Step 10 itself is left out, since a sum of 0.01 s steps may land on either side of
// 0.1 s.
TEST_F(ParticleEmitterTest, ARateOfTenBearsTheFirstParticleAtOnceThenOneEveryTenthStep)
{
    AddEmitter(10.0f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    effect.Run(1);
    EXPECT_EQ(1, effect.ParticleCount());
    effect.Run(8);
    EXPECT_EQ(1, effect.ParticleCount());
    effect.Run(2);
    EXPECT_EQ(2, effect.ParticleCount());
    // This makes 100 steps, or 1 s. The life of 10 s means that no particle has died, so the count
    // equals the births. The tolerance of one covers the birth that falls on the boundary.
    effect.Run(89);
    EXPECT_NEAR(10, effect.ParticleCount(), 1);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ParticleEmitterTest, AFiniteMaximumEmitsExactlyThatManyAndTheEffectEndsWhenTheyDie)
{
    // One step is worth 1000 x 0.01 = 10 births, more than the limit of 5, so the first step
    // reaches the limit and cuts the rest off.
    ParticleEmitterDef& emitter = AddEmitter(1000.0f, 0.05f);
    emitter.emit.maxParticleCount.isInfinite = false;
    // Equal ends of a range fix the value that is drawn, which makes an exact count possible.
    emitter.emit.maxParticleCount.limit = FloatRange(5.0f, 5.0f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    effect.Run(1);
    EXPECT_EQ(5, effect.ParticleCount());
    // Four steps make the particles 0.04 s old, still within their life of 0.05 s. After the next
    // three, at 0.07 s, they are gone. With the limit used up no birth can follow, so the effect
    // ends, the hook hears of it once and the shared particle counter is back at 0.
    effect.Run(3);
    EXPECT_EQ(5, effect.ParticleCount());
    EXPECT_EQ(5.0f, effect.Emitter().GetTotalEmittedParticleCount());
    effect.Run(3);
    EXPECT_FALSE(effect.IsRunning());
    EXPECT_EQ(1, effect.hook.removedCount);
    EXPECT_EQ(0, effect.core.counters.particles.GetIntValue());
}

TEST_F(ParticleEmitterTest, AZeroDurationEmitsNothingAndAnInfiniteOneUntilTheCleanUp)
{
    ParticleEmitterDef& none = AddEmitter(100.0f, 0.1f);
    // Clearing the flag makes the limit count. The limit keeps its default, and the test relies on
    // that being zero.
    none.emit.duration.isInfinite = false;
    AddEmitter(100.0f, 0.1f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    // After 0.5 s at 100 a second, with lives of 0.1 s, about ten particles are alive at a time.
    // The bound of 5 leaves ample room.
    effect.Run(50);
    EXPECT_EQ(0, effect.Emitter(0).Particles().Count());
    EXPECT_GT(effect.Emitter(1).Particles().Count(), 5);
    effect.hook.cleanUpStartTime = effect.Effect().timeElapsed;
    // The total is taken one step after the clean-up began, so a birth within that step would not
    // upset the comparison. The later steps bring the time since the clean-up to 0.16 s, longer
    // than the life of 0.1 s, so the last particles are gone and the effect can end.
    effect.Run(1);
    const float emitted = effect.Emitter(1).GetTotalEmittedParticleCount();
    effect.Run(5);
    EXPECT_EQ(emitted, effect.Emitter(1).GetTotalEmittedParticleCount());
    effect.Run(10);
    EXPECT_FALSE(effect.IsRunning());
}

TEST_F(ParticleEmitterTest, APostCleanUpEmitterWaitsAliveAndCountsItsDelayFromTheCleanUp)
{
    ParticleEmitterDef& after = AddEmitter(100.0f, 0.05f);
    after.emit.activeEmitTime = ParticleEmitterActiveEmitTime::PostCleanUp;
    after.emit.startDelay = FloatRange(0.5f, 0.5f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    // Three seconds are far longer than the delay of 0.5 s. Were the delay counted from the start
    // of the effect, it would be over by now and the particles would appear as soon as the
    // clean-up begins, failing the check after 49 steps.
    effect.Run(300);
    ASSERT_TRUE(effect.IsRunning());
    EXPECT_EQ(0, effect.ParticleCount());
    effect.hook.cleanUpStartTime = effect.Effect().timeElapsed;
    // The delay is 50 steps long: 49 steps stay short of it and 52 are past it, so rounding in the
    // summed time does not decide the result.
    effect.Run(49);
    EXPECT_EQ(0, effect.ParticleCount());
    effect.Run(3);
    EXPECT_GT(effect.ParticleCount(), 0);
    // No particles for seconds, waiting as it should: no warning.
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ParticleEmitterTest, AnEmitterWhoseLeastDetailEqualsTheSettingNeverEmits)
{
    struct Case
    {
        ParticleEmitterDetail minDetail;
        bool emits;
    };
    // The order here fixes the indices used below: 0 is High, 1 is Medium and 2 is Invalid. With
    // the setting at High, an equal least detail switches the emitter off, while Invalid sets no
    // bound at all.
    for (const Case& c : {Case{ParticleEmitterDetail::High, false}, Case{ParticleEmitterDetail::Medium, true},
                          Case{ParticleEmitterDetail::Invalid, true}})
        AddEmitter(100.0f).minDetail = c.minDetail;
    effect.core.settings.particleEmitterDetail.SetValue(static_cast<int32_t>(ParticleEmitterDetail::High));
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    effect.Run(10);
    EXPECT_EQ(0, effect.Emitter(0).Particles().Count());
    EXPECT_GT(effect.Emitter(1).Particles().Count(), 0);
    EXPECT_GT(effect.Emitter(2).Particles().Count(), 0);
}

// With an infinite count the factors are 0.75 for Ultra and High, 0.5 for Medium and 0.25 for Low.
// With a finite one the limit is reduced first and the rate follows by the share of the limit that
// is left. In the last row Low would take 10 down to 2.5, the minimum holds it at 8, and the rate
// becomes 20 x 8 / 10 = 16.
TEST(ParticleEmitterQualityTest, TheQualityReducesRateAndLimitDownToTheirMinimums)
{
    struct Case
    {
        ParticleEmitterQuality quality;
        bool isCountInfinite;
        float rate;
        float limit;
        float reducedRate;
        float reducedLimit;
    };
    const Case cases[] = {
        {ParticleEmitterQuality::Ultra, true, 20.0f, 0.0f, 15.0f, 0.0f},
        {ParticleEmitterQuality::High, true, 20.0f, 0.0f, 15.0f, 0.0f},
        {ParticleEmitterQuality::Medium, true, 20.0f, 0.0f, 10.0f, 0.0f},
        {ParticleEmitterQuality::Low, true, 40.0f, 0.0f, 10.0f, 0.0f},
        // Not below the rate minimum of 5, and a rate at or below it is kept.
        {ParticleEmitterQuality::Low, true, 8.0f, 0.0f, 5.0f, 0.0f},
        {ParticleEmitterQuality::Low, true, 4.0f, 0.0f, 4.0f, 0.0f},
        // A finite limit scales the rate by its own factor.
        {ParticleEmitterQuality::Ultra, false, 20.0f, 40.0f, 15.0f, 30.0f},
        {ParticleEmitterQuality::Low, false, 20.0f, 40.0f, 5.0f, 10.0f},
        // A limit at or below the count minimum of 8 is not reduced, nor then the rate.
        {ParticleEmitterQuality::Ultra, false, 20.0f, 6.0f, 20.0f, 6.0f},
        {ParticleEmitterQuality::Low, false, 20.0f, 10.0f, 16.0f, 8.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << ToString(c.quality) << " rate " << c.rate << " limit " << c.limit);
        // ApplyQuality changes both numbers in place, so it is given copies and the row keeps its
        // input for the trace message.
        float rate = c.rate;
        float limit = c.limit;
        ParticleEmitter::ApplyQuality(c.quality, 5, 8, c.isCountInfinite, rate, limit);
        EXPECT_FLOAT_EQ(c.reducedRate, rate);
        EXPECT_FLOAT_EQ(c.reducedLimit, limit);
    }
}

TEST_F(ParticleEmitterTest, UltraOnARateOfTwentyEmitsFifteenASecond)
{
    // Undoes the fixture's high minimum, so the reduction applies: 20 x 0.75 = 15, which is above
    // 5 and stands. The quality setting is not touched, so the test also rests on the default
    // quality having this factor.
    effect.core.settings.particleEmitterRateMinimum.SetValue(5);
    AddEmitter(20.0f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    EXPECT_FLOAT_EQ(15.0f, effect.Emitter().GetEmitRate());
    effect.Run(100);
    EXPECT_NEAR(15, effect.ParticleCount(), 1);
}

// Here the rate of 2 is a distance between births. The first particle comes at once at x = 0. At x
// = 2 the emitter has moved exactly 2, which is not further than the rate, so the second comes at
// x = 3. Distance is then measured from there: x = 5 is again exactly 2 away, and x = 6 bears the
// third.
TEST_F(ParticleEmitterTest, DistanceEmissionBearsAParticleWhenTheEmitterMovedFurtherThanTheRate)
{
    ParticleEmitterDef& trail = AddEmitter(2.0f);
    trail.emit.rateBehavior = ParticleEmitterRateBehavior::DistanceNotTime;
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    const int32_t expected[] = {1, 1, 1, 2, 2, 2, 3};
    for (int32_t step = 0; step < 7; ++step)
    {
        SCOPED_TRACE(step);
        // The hook carries the position of the effect, so it must be moved before the step that is
        // to notice the movement.
        effect.hook.basis.position = Vector3(static_cast<float>(step), 0.0f, 0.0f);
        effect.Run(1);
        EXPECT_EQ(expected[step], effect.ParticleCount());
    }
}

// Four emitters run side by side, at indices 0 to 3 in the order they are added. The first two go
// between 0 and 10 within 1 s in opposite directions, the third holds 10 for 1 s and then 2 for
// 0.5 s, and the last draws a new rate between 1 and 100 each 0.5 s.
TEST_F(ParticleEmitterTest, TheRateBehavioursMoveTheRateAsTheyShould)
{
    ParticleEmitterDef& increase = AddEmitter(0.0f);
    increase.emit.rateBehavior = ParticleEmitterRateBehavior::Increase;
    increase.emit.rate0 = FloatRange(0.0f, 10.0f);
    increase.emit.rateBehaviorTime0 = FloatRange(1.0f, 1.0f);
    ParticleEmitterDef& decrease = AddEmitter(0.0f);
    decrease.emit.rateBehavior = ParticleEmitterRateBehavior::Decrease;
    decrease.emit.rate0 = FloatRange(0.0f, 10.0f);
    decrease.emit.rateBehaviorTime0 = FloatRange(1.0f, 1.0f);
    ParticleEmitterDef& square = AddEmitter(10.0f);
    square.emit.rateBehavior = ParticleEmitterRateBehavior::SquareWave;
    square.emit.rate1 = FloatRange(2.0f, 2.0f);
    square.emit.rateBehaviorTime0 = FloatRange(1.0f, 1.0f);
    square.emit.rateBehaviorTime1 = FloatRange(0.5f, 0.5f);
    ParticleEmitterDef& random = AddEmitter(0.0f);
    random.emit.rate0 = FloatRange(1.0f, 100.0f);
    random.emit.rateBehaviorTime0 = FloatRange(0.5f, 0.5f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    // Create already sets the starting rates, before any step has run.
    EXPECT_EQ(0.0f, effect.Emitter(0).GetEmitRate());
    EXPECT_EQ(10.0f, effect.Emitter(1).GetEmitRate());
    const float firstRandom = effect.Emitter(3).GetEmitRate();

    // At 0.5 s both ramps are halfway, at 5. The tolerance takes up the rounding of fifty added
    // steps.
    effect.Run(50);
    EXPECT_NEAR(5.0f, effect.Emitter(0).GetEmitRate(), 0.01f);
    EXPECT_NEAR(5.0f, effect.Emitter(1).GetEmitRate(), 0.01f);
    EXPECT_EQ(10.0f, effect.Emitter(2).GetEmitRate());
    effect.Run(10);
    // Re-drawn once the first period has passed.
    const float secondRandom = effect.Emitter(3).GetEmitRate();
    EXPECT_NE(firstRandom, secondRandom);
    EXPECT_GE(secondRandom, 1.0f);
    EXPECT_LE(secondRandom, 100.0f);

    // Now at 1.2 s. The ramps take 1 s, so they have reached their ends and must stay there
    // instead of running on to 12 and -2.
    effect.Run(60);
    EXPECT_FLOAT_EQ(10.0f, effect.Emitter(0).GetEmitRate());
    EXPECT_FLOAT_EQ(0.0f, effect.Emitter(1).GetEmitRate());
    // The secondary phase, from 1 s to 1.5 s of emission.
    EXPECT_EQ(2.0f, effect.Emitter(2).GetEmitRate());
    // At 1.6 s one full cycle of 1 s + 0.5 s is over. The wave is 0.1 s into its second cycle and
    // back at the primary rate.
    effect.Run(40);
    EXPECT_EQ(10.0f, effect.Emitter(2).GetEmitRate());
}

// The share is fixed at birth and does not grow as the particle ages. With a fade-in of 1 s and an
// alpha of 0.8, a particle born at 0.5 s has 0.8 x 0.5 = 0.4 and keeps it. Those born after 1 s
// have the full 0.8.
TEST_F(ParticleEmitterTest, FadeInGivesNewParticlesTheShareOfAlphaOfTheirBirthTime)
{
    ParticleEmitterDef& fading = AddEmitter(4.0f);
    fading.emit.fadeInTime = 1.0f;
    fading.particle.color = Color(1.0f, 1.0f, 1.0f, 0.8f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    // 1.5 s at 4 a second gives births on both sides of the end of the fade-in, and the default
    // life of 10 s keeps them all in the list.
    effect.Run(150);
    const List<Particle*>& particles = effect.Emitter().Particles();
    ASSERT_GE(particles.Count(), 5);
    const float now = effect.Effect().timeElapsed;
    const Particle* last = nullptr;
    for (const Particle* particle : particles)
    {
        // The list runs from the oldest to the youngest, so this ends as the particle born last,
        // after the fade-in was over.
        last = particle;
        // A particle ages in the step it is born in.
        const float birth = now - particle->state.timeElapsed + 0.01f;
        SCOPED_TRACE(birth);
        EXPECT_NEAR(0.8f * std::min(birth, 1.0f), particle->state.color.a, 1e-3f);
    }
    EXPECT_FLOAT_EQ(0.8f, last->state.color.a);
}

TEST_F(ParticleEmitterTest, ParticlesMoveByTheirVelocityAndAreGoneAtTheEndOfTheirLife)
{
    ParticleEmitterDef& emitter = AddEmitter(1.0f, 0.5f);
    emitter.point.forwardVelocity = FloatRange(2.0f, 2.0f);
    emitter.emit.maxParticleCount.isInfinite = false;
    emitter.emit.maxParticleCount.limit = FloatRange(1.0f, 1.0f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    // 26 steps at a speed of 2 cover 0.26 x 2 = 0.52. Had the birth step not counted, the distance
    // would be 0.50.
    effect.Run(26);
    ASSERT_EQ(1, effect.ParticleCount());
    // This refers into the particle itself. It is not read after the next Run, during which the
    // age passes 0.5 s and the particle is removed.
    const ParticleState& state = (*effect.Emitter().Particles().Begin())->state;
    // Moved and aged in its birth step too.
    EXPECT_NEAR(0.52f, state.position.Length(), 1e-4f);
    EXPECT_NEAR(0.26f, state.timeElapsed, 1e-5f);
    effect.Run(30);
    EXPECT_FALSE(effect.IsRunning());
}

TEST_F(ParticleEmitterTest, EveryNumberAtTheBoundItsReaderAllowsKeepsTheParticlesFinite)
{
    using Limits = ParticleDataLimits;
    // Two births a second and lives of 30 s over a run of 30 s let the extreme values add up on
    // the early particles for almost the whole run.
    ParticleEmitterDef& emitter = AddEmitter(2.0f, 30.0f);
    emitter.type = ParticleEmitterType::Sphere;
    SphereEmitterImpl& sphere = emitter.sphere;
    sphere.useSurface = false;
    for (FloatRange* radius : {&sphere.radiusX, &sphere.radiusY, &sphere.radiusZ})
        *radius = FloatRange(-Limits::kMaxDistance, Limits::kMaxDistance);
    for (FloatRange* speed :
         {&sphere.radialVelocity, &sphere.azimuthalTangentialVelocity, &sphere.polarTangentialVelocity})
        *speed = FloatRange(Limits::kMaxSpeed, Limits::kMaxSpeed);
    sphere.latitudeAngleRangeInDegrees = FloatRange(-Limits::kMaxAngle, Limits::kMaxAngle);
    // Light enough for the forces, heavy drag, a fast spin.
    emitter.particle.mass = FloatRange(0.02f, 0.02f);
    emitter.particle.billboardRotationSpeed = FloatRange(Limits::kMaxAngle, Limits::kMaxAngle);
    ParticleNodeDef& node = effect.def.particleEffectDef.nodes[0];
    // The entries are no true rotation: the first two groups of three have a dot product of one
    // entry squared, not 0. The basis therefore skews and scales the positions on top of the large
    // offset.
    node.basis.position = Vector3(Limits::kMaxDistance, -Limits::kMaxDistance, Limits::kMaxDistance);
    node.basis.rotation.Set(Limits::kMaxRotationEntry, Limits::kMaxRotationEntry, Limits::kMaxRotationEntry,
                            -Limits::kMaxRotationEntry, Limits::kMaxRotationEntry, Limits::kMaxRotationEntry,
                            Limits::kMaxRotationEntry, -Limits::kMaxRotationEntry, Limits::kMaxRotationEntry);
    node.orbit.isActive = true;
    node.orbit.radius = Limits::kMaxDistance;
    node.orbit.speed = Limits::kMaxAngle;
    // Modifiers are tied to their emitter by this id, which is all that is needed of the emitter
    // from here on.
    const int32_t emitterId = emitter.id;
    // The push is divided by the mass, so at 0.02 its acceleration is fifty times the force. Drag
    // works against the speed this builds up.
    ParticleModifierDef& push = EffectDefBuilder::AddModifier(effect.def, emitterId, ParticleModifierType::Push);
    push.push.force = FloatRange(Limits::kMaxSpeed, Limits::kMaxSpeed);
    push.push.forceDirection = PushModifierForceDirection::FixedInEmitterSpace;
    push.push.forceDirectionVector = Vector3(Limits::kMaxDistance, Limits::kMaxDistance, -Limits::kMaxDistance);
    EffectDefBuilder::AddModifier(effect.def, emitterId, ParticleModifierType::Drag).drag.coefficient =
        Limits::kMaxFactor;
    ParticleModifierDef& oscillate =
        EffectDefBuilder::AddModifier(effect.def, emitterId, ParticleModifierType::Oscillate);
    oscillate.oscillate.amplitude = FloatRange(Limits::kMaxDistance, Limits::kMaxDistance);
    oscillate.oscillate.oscillationDirection = Vector3(Limits::kMaxDistance, 0.0f, 0.0f);
    oscillate.oscillate.period = FloatRange(Limits::kMaxAngle, Limits::kMaxAngle);
    ParticleModifierDef& size = EffectDefBuilder::AddModifier(effect.def, emitterId, ParticleModifierType::Size);
    size.size.widthChangeRate = FloatRange(Limits::kMaxSpeed, Limits::kMaxSpeed);
    size.size.stopWidth = FloatRange(Limits::kMaxDistance, Limits::kMaxDistance);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    int32_t checked = 0;
    for (int32_t second = 0; second < 30; ++second)
    {
        // 30 steps of 1/30 s make one second, coarser than the default steps, so each step adds a
        // larger change. The state is checked once a second.
        effect.Run(30, 1.0f / 30.0f);
        for (const Particle* particle : effect.Emitter().Particles())
        {
            const ParticleState& state = particle->state;
            ASSERT_TRUE(state.position.IsFinite() && state.velocity.IsFinite() && state.rotation.IsFinite())
                << "second " << second;
            ASSERT_TRUE(std::isfinite(state.width) && std::isfinite(state.billboardRotation));
            ++checked;
        }
    }
    // Without this the test would pass if no particle had been born and the inner loop had never
    // run.
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(capture.IsClean());
}

namespace
{
// Must match the frameCount in the animation file that SetUp writes.
constexpr int32_t kAnimatedSheetFrameCount = 4;

// Emitters over a four-frame animation, two frames to a row of a real texture on the device, so
// that each frame has its own quarter of the texture.
class ParticleEmitterTextureAnimationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device.IsCreated());
        // The previous systems are kept so that TearDown can put them back. The globals have to
        // point at the fixture's systems before an effect is set up, because the animation and its
        // texture are looked up by name.
        previousTextures = g_textureSystem;
        previousAnimations = g_textureAnimationSystem;
        g_textureSystem = &textures;
        g_textureAnimationSystem = &animations;
        textures.Setup();
        data.Write("Texture/sheet.tga",
                   TextureFileBytes::Tga(64, 64, 32, false, true, std::vector<uint32_t>(64 * 64, 0xFFFFFFFF)));
        // A size and stride of 32 on a texture of 64 put the frames at (0, 0), (32, 0), (0, 32)
        // and (32, 32). Both files must be written before a test calls Setup on its effect.
        data.Write("TextureAnimation/sheet.textureAnimation",
                   "TXT\r\nversionNumber 0\r\nframeCount 4\r\ntextureName \"sheet\"\r\ncolumnCount 2\r\n"
                   "startTopLeft 0, 0\r\nsize 32, 32\r\nstride 32, 32\r\n");
        // Counts and rates stand as written.
        effect.core.settings.particleEmitterRateMinimum.SetValue(100000);
        effect.core.settings.particleEmitterMaxParticleCountMinimum.SetValue(100000);
    }

    void TearDown() override
    {
        // Users go before what they use: the effect, the definition's hold on its resources, the
        // animations and then the textures. The globals are given back last, so they stay valid
        // throughout.
        effect.Teardown();
        effect.def.particleEffectDef.ReleaseResources();
        animations.Teardown();
        textures.DestroyAllTextures();
        g_textureAnimationSystem = previousAnimations;
        g_textureSystem = previousTextures;
    }

    // An emitter of count particles over the sheet, at rate a second, stepping frames at fps.
    ParticleEmitterDef& AddAnimatedEmitter(ParticleEmitterTextureAnimationFirstFrame first,
                                           ParticleEmitterTextureAnimationNextFrame next, float fps, float count,
                                           float rate)
    {
        ParticleEmitterDef& emitter = EffectDefBuilder::AddEmitter(effect.def, rate);
        emitter.emit.maxParticleCount.isInfinite = false;
        emitter.emit.maxParticleCount.limit = FloatRange(count, count);
        emitter.particle.textureAnimationName = "sheet";
        emitter.particle.textureAnimationFps = FloatRange(fps, fps);
        emitter.particle.textureAnimationFirstFrame = first;
        emitter.particle.textureAnimationNextFrame = next;
        return emitter;
    }

    // Each particle's frame, oldest first, with its texture rectangle checked against the frame's.
    std::vector<int32_t> Frames(int32_t emitterIndex = 0)
    {
        // Null if the animation did not load. The frames are still collected then, and the
        // coordinate check is left out.
        TextureAnimation* animation = effect.Emitter(emitterIndex).Def().renderInfo.textureAnimation;
        std::vector<int32_t> frames;
        for (const Particle* particle : effect.Emitter(emitterIndex).Particles())
        {
            const ParticleState& state = particle->state;
            frames.push_back(state.textureAnimationFrame);
            // A frame outside the animation has no rectangle to compare with. It is already in the
            // result, so the caller's comparison of frames shows it.
            if (animation == nullptr || state.textureAnimationFrame < 0 ||
                state.textureAnimationFrame >= animation->GetFrameCount())
                continue;
            const UvRect expected = animation->GetFrame(state.textureAnimationFrame);
            EXPECT_EQ(expected.leftU, state.textureCoords.leftU);
            EXPECT_EQ(expected.topV, state.textureCoords.topV);
            EXPECT_EQ(expected.rightU, state.textureCoords.rightU);
            EXPECT_EQ(expected.bottomV, state.textureCoords.bottomV);
        }
        return frames;
    }

    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    ScopedGlDevice device;
    // Needs the device, which must therefore stay declared above it. Destruction runs the other
    // way, so the textures go while the device still exists.
    GlTextureSystem textures{device.GetGl()};
    TextureAnimationSystem animations;
    RunningEffect effect;

private:
    TextureSystem* previousTextures = nullptr;
    TextureAnimationSystem* previousAnimations = nullptr;
};
}

TEST_F(ParticleEmitterTextureAnimationTest, TheFirstFrameIsTheFirstTheNextInTurnOrOneAtRandom)
{
    using First = ParticleEmitterTextureAnimationFirstFrame;
    using Next = ParticleEmitterTextureAnimationNextFrame;
    // Twenty particles born in the first steps and no frame steps: only the first frames are seen.
    for (First first : {First::First, First::Sequential, First::Random})
        AddAnimatedEmitter(first, Next::SequentialLoop, 0.0f, 20.0f, 1000.0f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    // At 1000 a second a step bears ten particles, so two steps reach the limit of 20 and the
    // third adds none. A speed of 0 frames a second keeps them on the frame they were born with.
    effect.Run(3);
    EXPECT_EQ(std::vector<int32_t>(20, 0), Frames(0));
    std::vector<int32_t> inTurn;
    for (int32_t i = 0; i < 20; ++i)
        inTurn.push_back(i % kAnimatedSheetFrameCount);
    EXPECT_EQ(inTurn, Frames(1));
    const std::vector<int32_t> random = Frames(2);
    ASSERT_EQ(20u, random.size());
    // The set is sorted and free of duplicates: its size is the number of different frames drawn,
    // and its two ends are the lowest and the highest.
    const std::set<int32_t> seen(random.begin(), random.end());
    EXPECT_GT(seen.size(), 1u);
    EXPECT_GE(*seen.begin(), 0);
    EXPECT_LT(*seen.rbegin(), kAnimatedSheetFrameCount);
    // The sheet's quarters: the second frame is the top right one.
    const UvRect second = effect.Emitter(1).Def().renderInfo.textureAnimation->GetFrame(1);
    // The second frame starts at pixel 32 of 64, hence 0.5, and ends at the right edge. The first
    // row ends at half the height.
    EXPECT_FLOAT_EQ(0.5f, second.leftU);
    EXPECT_FLOAT_EQ(1.0f, second.rightU);
    EXPECT_FLOAT_EQ(0.5f, second.bottomV);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ParticleEmitterTextureAnimationTest, PingPongTurnsAtEitherEndAndTheEmitterSteersTheParticlesAfterTheTurn)
{
    // 150 frames a second on steps of 0.01 s: one step every update, never two. Each particle is
    // born on frame 0 and stepped in its first update too. The first emitter has one particle; the
    // second one born in each of the first two steps (0.6 a step).
    using Next = ParticleEmitterTextureAnimationNextFrame;
    AddAnimatedEmitter(ParticleEmitterTextureAnimationFirstFrame::First, Next::PingPongLoop, 150.0f, 1.0f, 100.0f);
    AddAnimatedEmitter(ParticleEmitterTextureAnimationFirstFrame::First, Next::PingPongLoop, 150.0f, 2.0f, 60.0f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    // In the second, the older reaches the end first and turns; the younger, stepped after it in
    // the same pass, goes back with it instead of on to the last frame, and turns both forward
    // again at the start.
    const std::vector<int32_t> one[] = {{1}, {2}, {3}, {2}, {1}, {0}, {1}, {2}};
    // The direction belongs to the emitter, not to the particle. From {3, 2} the older turns it
    // and goes to 2, and the younger then goes back to 1. From {1, 0} the older goes to 0, then
    // the younger finds itself at the start, turns the direction and goes to 1, so both go forward
    // in the next row.
    const std::vector<int32_t> two[] = {{1}, {2, 1}, {3, 2}, {2, 1}, {1, 0}, {0, 1}, {1, 2}, {2, 3}};
    // The loop takes its length from the first table, so both tables need the same number of rows.
    for (size_t step = 0; step < std::size(one); ++step)
    {
        SCOPED_TRACE(step);
        effect.Run(1);
        ASSERT_EQ(one[step], Frames(0));
        ASSERT_EQ(two[step], Frames(1));
    }
    EXPECT_TRUE(capture.IsClean());
}

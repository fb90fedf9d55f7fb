#include "Core/Effect/Particle/ParticleEmitter.h"

#include "Core/Effect/Particle/Particle.h"
#include "Support/EffectDefBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/RunningEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
class ParticleEmitterTest : public testing::Test
{
protected:
    ParticleEmitterTest()
    {
        // No reduction unless a test asks for one: the rates stand as written.
        effect.core.settings.particleEmitterRateMinimum.SetValue(100000);
    }

    ParticleEmitterDef& AddEmitter(float rate, float life = 10.0f)
    {
        return EffectDefBuilder::AddEmitter(effect.def, rate, life);
    }

    OutputCapture capture;
    RunningEffect effect;
};
}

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
    effect.Run(89);
    EXPECT_NEAR(10, effect.ParticleCount(), 1);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ParticleEmitterTest, AFiniteMaximumEmitsExactlyThatManyAndTheEffectEndsWhenTheyDie)
{
    ParticleEmitterDef& emitter = AddEmitter(1000.0f, 0.05f);
    emitter.emit.maxParticleCount.isInfinite = false;
    emitter.emit.maxParticleCount.limit = FloatRange(5.0f, 5.0f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    effect.Run(1);
    EXPECT_EQ(5, effect.ParticleCount());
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
    none.emit.duration.isInfinite = false;
    AddEmitter(100.0f, 0.1f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    effect.Run(50);
    EXPECT_EQ(0, effect.Emitter(0).Particles().Count());
    EXPECT_GT(effect.Emitter(1).Particles().Count(), 5);
    effect.hook.cleanUpStartTime = effect.Effect().timeElapsed;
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
    effect.Run(300);
    ASSERT_TRUE(effect.IsRunning());
    EXPECT_EQ(0, effect.ParticleCount());
    effect.hook.cleanUpStartTime = effect.Effect().timeElapsed;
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
        float rate = c.rate;
        float limit = c.limit;
        ParticleEmitter::ApplyQuality(c.quality, 5, 8, c.isCountInfinite, rate, limit);
        EXPECT_FLOAT_EQ(c.reducedRate, rate);
        EXPECT_FLOAT_EQ(c.reducedLimit, limit);
    }
}

TEST_F(ParticleEmitterTest, UltraOnARateOfTwentyEmitsFifteenASecond)
{
    effect.core.settings.particleEmitterRateMinimum.SetValue(5);
    AddEmitter(20.0f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    EXPECT_FLOAT_EQ(15.0f, effect.Emitter().GetEmitRate());
    effect.Run(100);
    EXPECT_NEAR(15, effect.ParticleCount(), 1);
}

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
        effect.hook.basis.position = Vector3(static_cast<float>(step), 0.0f, 0.0f);
        effect.Run(1);
        EXPECT_EQ(expected[step], effect.ParticleCount());
    }
}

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
    EXPECT_EQ(0.0f, effect.Emitter(0).GetEmitRate());
    EXPECT_EQ(10.0f, effect.Emitter(1).GetEmitRate());
    const float firstRandom = effect.Emitter(3).GetEmitRate();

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

    effect.Run(60);
    EXPECT_FLOAT_EQ(10.0f, effect.Emitter(0).GetEmitRate());
    EXPECT_FLOAT_EQ(0.0f, effect.Emitter(1).GetEmitRate());
    // The secondary phase, from 1 s to 1.5 s of emission.
    EXPECT_EQ(2.0f, effect.Emitter(2).GetEmitRate());
    effect.Run(40);
    EXPECT_EQ(10.0f, effect.Emitter(2).GetEmitRate());
}

TEST_F(ParticleEmitterTest, FadeInGivesNewParticlesTheShareOfAlphaOfTheirBirthTime)
{
    ParticleEmitterDef& fading = AddEmitter(4.0f);
    fading.emit.fadeInTime = 1.0f;
    fading.particle.color = Color(1.0f, 1.0f, 1.0f, 0.8f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    effect.Run(150);
    const List<Particle*>& particles = effect.Emitter().Particles();
    ASSERT_GE(particles.Count(), 5);
    const float now = effect.Effect().timeElapsed;
    const Particle* last = nullptr;
    for (const Particle* particle : particles)
    {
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
    effect.Run(26);
    ASSERT_EQ(1, effect.ParticleCount());
    const ParticleState& state = (*effect.Emitter().Particles().Begin())->state;
    // Moved and aged in its birth step too.
    EXPECT_NEAR(0.52f, state.position.Length(), 1e-4f);
    EXPECT_NEAR(0.26f, state.timeElapsed, 1e-5f);
    effect.Run(30);
    EXPECT_FALSE(effect.IsRunning());
}

/*
 * Runs whole particle effects through the system's updates and checks pool limits, time scale,
 * hooks, saved states and reports. A test adds emitters to a definition, sets it up, creates the
 * effect and then runs it for a number of steps, each 0.01 seconds at a time scale of 1. Pool
 * limits are changed before the setup. Results are read from the counters, the hook and the
 * captured output.
 */
#include "Core/Effect/Particle/ParticleEffectSystem.h"

#include "Core/Effect/Particle/Particle.h"
#include "Core/Effect/Particle/ParticleEffectState.h"
#include "Core/Effect/Particle/ParticleModifier.h"
#include "Support/EffectDefBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/RunningEffect.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class ParticleEffectSystemTest : public testing::Test
{
protected:
    ParticleEffectSystemTest() { effect.core.settings.particleEmitterRateMinimum.SetValue(100000); }

    // Declared before the effect, so it is built first and destroyed last, and output from the
    // effect's own setup and teardown falls within its lifetime.
    OutputCapture capture;
    RunningEffect effect;
};

// A hook that creates an effect while the system walks its list.
class CreatingHook : public TestEffectHook
{
public:
    // Called by the system during an update, which makes it a way to call CreateEffect from inside
    // the walk. With either pointer null it does nothing, so the hook can be attached to its own
    // effect before it is armed. Returning false keeps that effect running.
    bool ShouldStopEffect() override
    {
        if (system != nullptr && def != nullptr)
            createdDuringUpdate = system->CreateEffect(def, nullptr, nullptr);
        return false;
    }

    ParticleEffectSystem* system = nullptr;
    EffectDef* def = nullptr;
    // Starts as true so that the test also fails if the hook is never asked: only a refused
    // creation sets it to false.
    bool createdDuringUpdate = true;
};
}

// The first effect takes 3 of the 4 emitters, so the pair, which needs 2, does not fit (3 + 2 =
// 5). An effect is refused as a whole: the emitter count stays at 3 rather than filling the last
// place.
TEST_F(ParticleEffectSystemTest, AnEffectTheEmitterPoolCannotHoldIsRefusedUntilRoomComesFree)
{
    effect.core.settings.maxEmitterCount.SetValue(4);
    for (int i = 0; i < 3; ++i)
        EffectDefBuilder::AddEmitter(effect.def, 100.0f, 0.05f).emit.duration.isInfinite = false;
    // Equal ends make the drawn limit exactly 0.1 seconds for each of the three emitters.
    for (ParticleEmitterDef& emitter : effect.def.particleEffectDef.emitters)
        emitter.emit.duration.limit = FloatRange(0.1f, 0.1f);
    EffectDef pair("Pair", DataAddress());
    EffectDefBuilder::AddEmitter(pair, 10.0f);
    EffectDefBuilder::AddEmitter(pair, 10.0f);
    // This definition is outside the fixture's helper, so the test sets it up itself and releases
    // its resources at the end.
    pair.particleEffectDef.Setup("Effect/Pair.effect");
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    TestEffectHook second;
    EXPECT_FALSE(effect.system.CanCreateEffect(pair));
    EXPECT_FALSE(effect.system.CreateEffect(&pair, &second, nullptr));
    // One miss after two refusals: asking with CanCreateEffect does not count, only the failed
    // CreateEffect does.
    EXPECT_EQ(1, effect.core.counters.missedParticleEffects.GetIntValue());
    EXPECT_EQ(3, effect.core.counters.particleEmitters.GetIntValue());
    // 30 steps are 0.3 seconds, well past the emitters' limit of 0.1, so the effect has ended and
    // given its emitters back.
    effect.Run(30);
    ASSERT_FALSE(effect.IsRunning());
    EXPECT_EQ(0, effect.core.counters.particleEmitters.GetIntValue());
    EXPECT_TRUE(effect.system.CreateEffect(&pair, &second, nullptr));
    EXPECT_EQ(2, effect.core.counters.particleEmitters.GetIntValue());
    // The system was handed the addresses of two locals, the definition and the hook, and it
    // outlives both. Its effects must therefore go before the definition's resources are released
    // and the locals are destroyed.
    effect.system.RemoveAllEffects();
    pair.particleEffectDef.ReleaseResources();
}

TEST_F(ParticleEffectSystemTest, AFullParticlePoolRefusesSingleParticlesAndTheEmitterGoesOn)
{
    effect.core.settings.maxParticleCount.SetValue(3);
    EffectDefBuilder::AddEmitter(effect.def, 100.0f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    // 10 steps are 0.1 seconds, which at 100 particles a second gives 10 emissions: 3 fill the
    // pool and the other 7 are counted as missed.
    effect.Run(10);
    EXPECT_EQ(3, effect.ParticleCount());
    EXPECT_EQ(3, effect.core.counters.particles.GetIntValue());
    EXPECT_EQ(7, effect.core.counters.missedParticles.GetIntValue());
    EXPECT_TRUE(effect.IsRunning());
}

// A rate of 1e30 asks for about 1e28 particles in a step, so the emitter can't try them one at a
// time. It has to fill what room there is and count the rest as missed in one go.
TEST_F(ParticleEffectSystemTest, HugeAndInfiniteRatesFinishTheirStepAtOnce)
{
    effect.core.settings.maxParticleCount.SetValue(50);
    EffectDefBuilder::AddEmitter(effect.def, 1e30f);
    EffectDefBuilder::AddEmitter(effect.def, std::numeric_limits<float>::infinity());
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    effect.Run(3);
    EXPECT_EQ(50, effect.Emitter(0).Particles().Count());
    // Reported once and taken as 0.
    EXPECT_EQ(0, effect.Emitter(1).Particles().Count());
    EXPECT_EQ(0.0f, effect.Emitter(1).GetEmitRate());
    // Three steps ran, but the infinite rate is reported a single time.
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_NE(std::string::npos, capture.Errors()[0].find("not finite")) << capture.Errors()[0];
    // The missed count stops at the largest int32_t instead of wrapping round to a negative
    // number.
    EXPECT_EQ(std::numeric_limits<int32_t>::max(), effect.core.counters.missedParticles.GetIntValue());
}

TEST_F(ParticleEffectSystemTest, ATimeScaleOfZeroFreezesTheEffect)
{
    EffectDefBuilder::AddEmitter(effect.def, 100.0f, 0.02f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    effect.Run(1);
    effect.hook.timeScale = 0.0f;
    // Taken after one step, so the frozen time is not simply the starting value of 0.
    const float frozenAt = effect.Effect().timeElapsed;
    const int32_t particles = effect.ParticleCount();
    effect.Run(20);
    ASSERT_TRUE(effect.IsRunning());
    // Exact equality is right here, since a step scaled by 0 adds nothing.
    EXPECT_EQ(frozenAt, effect.Effect().timeElapsed);
    EXPECT_EQ(particles, effect.ParticleCount());
    effect.hook.timeScale = 2.0f;
    effect.Run(1);
    // A scale of 2 turns one step of 0.01 seconds into 0.02. The frozen time is not caught up, and
    // the comparison allows for rounding in the sum.
    EXPECT_FLOAT_EQ(frozenAt + 0.02f, effect.Effect().timeElapsed);
}

TEST_F(ParticleEffectSystemTest, AHookAskingToStopEndsItsEffectAtTheNextUpdateWithoutAStep)
{
    EffectDefBuilder::AddEmitter(effect.def, 100.0f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    effect.Run(1);
    const float timeElapsed = effect.Effect().timeElapsed;
    effect.hook.shouldStop = true;
    effect.Run(1);
    EXPECT_FALSE(effect.IsRunning());
    EXPECT_EQ(1, effect.hook.removedCount);
    // The hook sees the time from before the last Run, which shows that the stop is asked for
    // before time advances.
    EXPECT_EQ(timeElapsed, effect.hook.removedAtTime);
    EXPECT_EQ(0, effect.core.counters.particles.GetIntValue());
}

TEST_F(ParticleEffectSystemTest, AnEffectWhoseHookLetGoEndsWithoutTellingAnyHook)
{
    EffectDefBuilder::AddEmitter(effect.def, 100.0f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    effect.hook.DetachEffect();
    // Letting go does not remove the effect at once. It stays in the list until the next update
    // finds it without a hook.
    EXPECT_EQ(1, effect.system.GetEffects().Count());
    effect.Run(1);
    EXPECT_EQ(0, effect.system.GetEffects().Count());
    EXPECT_EQ(0, effect.hook.removedCount);
}

TEST_F(ParticleEffectSystemTest, RemoveAllEffectsSavesTheStateOfEveryHookThatKeepsOne)
{
    EffectDefBuilder::AddEmitter(effect.def, 100.0f);
    // Equal ends fix the drawn delay at 0.25, so the saved modifier state can be compared with a
    // known number.
    EffectDefBuilder::AddModifier(effect.def, 1, ParticleModifierType::Drag).startDelay = FloatRange(0.25f, 0.25f);
    effect.Setup();
    // The hook needs its state object before the effect is removed, as that is where the removal
    // saves to.
    effect.hook.CreateParticleEffectState();
    ASSERT_TRUE(effect.Create());
    effect.Run(10);
    // Counted now, because the effect and its particles are gone after the removal.
    const int32_t particles = effect.ParticleCount();
    effect.system.RemoveAllEffects();
    EXPECT_FALSE(effect.IsRunning());
    EXPECT_EQ(1, effect.hook.removedCount);
    const ParticleEffectState& state = *effect.hook.GetParticleEffectState();
    EXPECT_TRUE(state.hasData);
    ASSERT_EQ(1, state.particleEmitterStates.Count());
    const ParticleEmitterState& emitter = *state.particleEmitterStates.Begin();
    EXPECT_EQ(particles, emitter.particleStates.Count());
    ASSERT_EQ(1, emitter.particleModifierStates.Count());
    EXPECT_EQ(0.25f, emitter.particleModifierStates.Begin()->startDelay);
}

// Saves a running effect with two emitters and starts it again from a matching state, a shorter
// one and a longer one. Emitters with a state must match it, and those beyond its end start empty.
TEST_F(ParticleEffectSystemTest, AStateRestoresParticlesTimersAndModifierValuesAsFarAsItReaches)
{
    EffectDefBuilder::AddEmitter(effect.def, 50.0f);
    // A wide range makes it unlikely that a fresh draw equals the saved delay, so a match points
    // to the state as its source.
    EffectDefBuilder::AddModifier(effect.def, 1, ParticleModifierType::Drag).startDelay = FloatRange(0.0f, 1.0f);
    EffectDefBuilder::AddEmitter(effect.def, 20.0f);
    effect.Setup();
    effect.hook.CreateParticleEffectState();
    ASSERT_TRUE(effect.Create());
    // 20 steps are 0.2 seconds, enough for about 10 particles at a rate of 50 and about 4 at 20.
    // The checks below read the first particle of each saved emitter, so neither list may be
    // empty.
    effect.Run(20);
    effect.hook.DetachEffect();
    effect.Run(1);
    // A separate copy, from which each case below builds its own state.
    ParticleEffectState saved;
    saved.hasData = true;
    for (const ParticleEmitterState& emitter : effect.hook.GetParticleEffectState()->particleEmitterStates)
        saved.particleEmitterStates.PushBack(emitter);

    struct Case
    {
        const char* name;
        int32_t emitterStates;
    };
    for (const Case& c : {Case{"whole", 2}, Case{"one emitter short", 1}, Case{"one emitter too many", 3}})
    {
        SCOPED_TRACE(c.name);
        ParticleEffectState state;
        state.hasData = true;
        int32_t count = 0;
        // Copies at most the first emitterStates entries. For the case of 3 only two exist, and
        // the loop after this adds a third whose delay of 9 is outside the range the definition
        // can draw.
        for (const ParticleEmitterState& emitter : saved.particleEmitterStates)
            if (count++ < c.emitterStates)
                state.particleEmitterStates.PushBack(emitter);
        while (state.particleEmitterStates.Count() < c.emitterStates)
            state.particleEmitterStates.PushBack().particleModifierStates.PushBack().startDelay = 9.0f;
        TestEffectHook resumed;
        // No update runs between creation and the checks, so restored positions can be compared
        // exactly.
        ASSERT_TRUE(effect.system.CreateEffect(&effect.def, &resumed, &state));
        auto& resumedEffect = static_cast<ParticleEffect&>(*resumed.GetEffect());
        // Walks the full saved list rather than the case's state, so it stays in step with the
        // effect's two emitters even when the state holds one entry.
        auto emitterState = saved.particleEmitterStates.Begin();
        int32_t index = 0;
        for (const ParticleEmitter* emitter : resumedEffect.Emitters())
        {
            SCOPED_TRACE(index);
            if (index < c.emitterStates)
            {
                ASSERT_EQ(emitterState->particleStates.Count(), emitter->Particles().Count());
                EXPECT_EQ(emitterState->totalEmittedParticleCount, emitter->GetTotalEmittedParticleCount());
                const Vector3& savedPosition = emitterState->particleStates.Begin()->position;
                const Vector3& restoredPosition = (*emitter->Particles().Begin())->state.position;
                EXPECT_EQ(savedPosition.x, restoredPosition.x);
                EXPECT_EQ(savedPosition.y, restoredPosition.y);
                EXPECT_EQ(savedPosition.z, restoredPosition.z);
            }
            else
                EXPECT_EQ(0, emitter->Particles().Count());
            // The saved modifier state is only dereferenced when the emitter has a modifier, so an
            // emitter without any is passed over.
            for (const ParticleModifier* modifier : emitter->Modifiers())
                EXPECT_EQ(emitterState->particleModifierStates.Begin()->startDelay, modifier->startDelay);
            ++emitterState;
            ++index;
        }
        // The hook and the state are locals of this pass through the loop, so the effect has to
        // end before they do.
        effect.system.RemoveAllEffects();
    }
    // A state with too few or too many emitters is accepted without an assertion.
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(ParticleEffectSystemTest, AnEffectAliveWithoutParticlesIsReportedOnceAfterFiveSeconds)
{
    // The delay of 8 seconds keeps the effect alive and empty for longer than the 5 seconds after
    // which it is reported.
    EffectDefBuilder::AddEmitter(effect.def, 10.0f).emit.startDelay = FloatRange(8.0f, 8.0f);
    effect.Setup();
    ASSERT_TRUE(effect.Create());
    // 499 steps are 4.99 seconds, just short of the limit. The 2 steps that follow bring it to
    // 5.01.
    effect.Run(499);
    EXPECT_TRUE(capture.Errors().empty());
    effect.Run(2);
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_NE(std::string::npos,
              capture.Errors()[0].find(
                  "***WARNING*** ParticleEffect is still alive even though there are no particles. Test"));
    // 811 steps in all, or 8.11 seconds: the delay is over, and 0.11 seconds at 10 particles a
    // second is enough for the first one. The report is not repeated in the 3 seconds between.
    effect.Run(310);
    EXPECT_EQ(1u, capture.Errors().size());
    EXPECT_GT(effect.ParticleCount(), 0);
}

TEST_F(ParticleEffectSystemTest, CreatingAnEffectDuringAnUpdateIsRefused)
{
    EffectDefBuilder::AddEmitter(effect.def, 10.0f);
    effect.Setup();
    CreatingHook hook;
    ASSERT_TRUE(effect.system.CreateEffect(&effect.def, &hook, nullptr));
    // Armed only after its own effect exists, so the attempt to create another happens inside the
    // update.
    hook.system = &effect.system;
    hook.def = &effect.def;
    effect.Run(1);
    EXPECT_FALSE(hook.createdDuringUpdate);
    EXPECT_EQ(1, effect.system.GetEffects().Count());
    EXPECT_EQ(Strings{"!isUpdating"}, capture.Asserts());
    // Disarmed before the removal, so that the hook can't call CreateEffect again. The removal
    // itself has to come before the local hook is destroyed.
    hook.system = nullptr;
    effect.system.RemoveAllEffects();
}

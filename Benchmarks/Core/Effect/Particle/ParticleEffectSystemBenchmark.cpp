/*
 * Measures the cost of updating a particle system whose particle count stays constant. It defines
 * identical emitters with modifiers, sets up and creates the effect, and runs it once so that
 * emission is over before timing begins. The timed loop then calls nothing but the system's
 * update. Particle counts are checked before and after the loop, because the reported rate is
 * worked out from the starting count.
 */
#include "Core/Effect/Particle/ParticleEffectSystem.h"

#include "Support/CountingAllocator.h"
#include "Support/EffectDefBuilder.h"
#include "Support/RunningEffect.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
// The product of the two counts, 20 * 500 = 10,000, is what the benchmark demands before it times
// anything, so raising either one needs a pool that can hold the new product.
constexpr int32_t kParticleBenchEmitterCount = 20;
constexpr int32_t kParticleBenchParticlesPerEmitter = 500;
constexpr float kParticleBenchStepSeconds = 0.01f;

// Five modifiers of the kinds that keep a particle alive, each acting on every particle each step.
void AddParticleBenchModifiers(EffectDef& def, int32_t emitterId)
{
    // Each returned reference is filled in before the next modifier is added, so nothing here
    // depends on an earlier reference staying valid.
    ParticleModifierDef& color = EffectDefBuilder::AddModifier(def, emitterId, ParticleModifierType::Color);
    color.color.startColor = Color(1.0f, 0.8f, 0.4f, 1.0f);
    color.color.endColor = Color(0.4f, 0.2f, 1.0f, 1.0f);
    color.color.durationReference = ColorModifierDurationReference::EffectLifeTime;
    color.color.changeDuration = FloatRange(10.0f, 10.0f);
    EffectDefBuilder::AddModifier(def, emitterId, ParticleModifierType::Drag).drag.coefficient = 0.1f;
    ParticleModifierDef& push = EffectDefBuilder::AddModifier(def, emitterId, ParticleModifierType::Push);
    push.push.forceDirection = PushModifierForceDirection::FixedInWorldSpace;
    push.push.forceDirectionVector = Vector3(0.0f, -1.0f, 0.0f);
    ParticleModifierDef& rotate = EffectDefBuilder::AddModifier(def, emitterId, ParticleModifierType::Rotate);
    rotate.rotate.rotationRate = FloatRange(30.0f, 90.0f);
    ParticleModifierDef& oscillate = EffectDefBuilder::AddModifier(def, emitterId, ParticleModifierType::Oscillate);
    oscillate.oscillate.amplitude = FloatRange(0.1f, 0.2f);
    oscillate.oscillate.period = FloatRange(1.0f, 2.0f);
}
}

// One step of 10,000 live particles (the default particle pool, full), 20 emitters of 500 that
// live for ever with five modifiers each. Goal: at least 5 million particle steps a second on one
// core ("ParticleStepsPerSecond"), so the whole pool in 2 ms, and no heap allocation in an update
// ("HeapAllocationsPerUpdate" 0).
static void ParticleEffectSystemBenchmark(benchmark::State& state)
{
    RunningEffect effect;
    effect.core.settings.particleEmitterMaxParticleCountMinimum.SetValue(kParticleBenchParticlesPerEmitter);
    for (int32_t i = 0; i < kParticleBenchEmitterCount; ++i)
    {
        ParticleEmitterDef& emitter = EffectDefBuilder::AddEmitter(effect.def, 1.0e6f);
        emitter.point.forwardVelocity = FloatRange(1.0f, 3.0f);
        emitter.point.angleVarianceInDegrees = FloatRange(0.0f, 45.0f);
        emitter.emit.maxParticleCount.isInfinite = false;
        // Both ends of the range are equal, which leaves exactly 500 as the limit; a spread would
        // make the total vary and fail the exact check below.
        emitter.emit.maxParticleCount.limit = FloatRange(static_cast<float>(kParticleBenchParticlesPerEmitter),
                                                         static_cast<float>(kParticleBenchParticlesPerEmitter));
        // Particles that never expire keep the load the same in every timed step.
        emitter.particle.duration.isInfinite = true;
        emitter.particle.mass = FloatRange(1.0f, 1.0f);
        AddParticleBenchModifiers(effect.def, emitter.id);
    }
    effect.Setup();
    if (!effect.Create())
    {
        // SkipWithError records the failure but does not leave the function, so the return is
        // needed.
        state.SkipWithError("the effect was not created");
        return;
    }
    effect.Run(1);
    const int32_t particleCount = effect.ParticleCount();
    if (particleCount != kParticleBenchEmitterCount * kParticleBenchParticlesPerEmitter)
    {
        state.SkipWithError("the particles did not fill the pool");
        return;
    }
    // Taken after setup and the first run, so their allocations stay out of the figure.
    const uint64_t before = CountingAllocator::AllocationCount();
    for (auto _ : state)
        effect.system.Update(kParticleBenchStepSeconds);
    const uint64_t allocations = CountingAllocator::AllocationCount() - before;
    // The rate below multiplies the starting count by the iterations, so it would be too high if
    // particles had been lost on the way.
    if (effect.ParticleCount() != particleCount)
        state.SkipWithError("particles died during the updates");
    // kIsRate divides by the elapsed time: 10,000 particles over 300 iterations are 3,000,000
    // steps, and done in 0.5 s they show as 6 million a second.
    state.counters["ParticleStepsPerSecond"] = benchmark::Counter(
        static_cast<double>(particleCount) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // kAvgIterations divides by the iterations: 600 allocations over 300 updates would show as 2.
    state.counters["HeapAllocationsPerUpdate"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ParticleEffectSystemBenchmark)->Unit(benchmark::kMillisecond);

/*
 * Turns fuzz bytes into an effect definition and takes that one object through its whole life:
 * read, set up, checked, played, released, then written and read again. The emitter node records
 * derived by the set-up are what the checks walk, so the checks and the run sit between the set-up
 * and the release. The run replaces three program globals with locals of its own and puts them
 * back before it returns. Failures show up as failed checks; no step returns a result to the
 * entry.
 */
#include "Fuzz/FuzzEffectDefinitions.h"

#include "Core/Effect/EffectCounters.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectHook.h"
#include "Core/Effect/EffectSettings.h"
#include "Core/Effect/Particle/ParticleEffectSystem.h"
#include "Core/Math/RandomStream.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedParticleStateFactories.h"

#include <string>
#include <vector>

namespace
{
constexpr const char* kFuzzEffectPath = "Effect/Fuzz.effect";
constexpr int kFuzzEffectSteps = 100;

// Answers every basis query with a default Basis, so the effect can be played without a world, a
// mesh or a beam behind it.
class FuzzEffectHook : public EffectHook
{
public:
    Basis GetBasis() override { return Basis(); }
    // Mesh points and beam ends are answered, so that data naming them reports nothing.
    Basis GetBeamEndBasis() override { return Basis(); }
    Basis GetMeshPointBasis(MeshPointId) override { return Basis(); }
};

// Tests the address against the half-open range of the list's storage. End() itself is outside,
// and an empty list contains nothing.
template <typename T>
bool IsInList(const DynamicVector<T>& list, const T* item)
{
    return item >= list.Begin() && item < list.End();
}

bool IsRenderInfoEmpty(const ParticleRenderInfo& info)
{
    return info.shader == nullptr && info.nonAnimationTexture0 == nullptr && info.nonAnimationTexture1 == nullptr &&
           info.textureAnimation == nullptr && !info.hasBillboard;
}

// Checks the records the set-up derived. The pointers are checked first, because the order check
// further down reads node->id through them; one bad pointer therefore ends the function.
void CheckFuzzedEffectRecords(const ParticleEffectDef& def)
{
    // An upper limit only: three attachments may yield anything from no record to three.
    FUZZ_CHECK(def.emitterNodes.Count() <= def.emitterNodeAttachments.Count());
    int32_t modifierCount = 0;
    for (const ParticleEmitterNodeRecord& record : def.emitterNodes)
    {
        if (!FUZZ_CHECK(IsInList(def.emitters, record.emitter)) || !FUZZ_CHECK(IsInList(def.nodes, record.node)))
            return;
        for (int32_t i = 0; i < record.modifiers.Count(); ++i)
        {
            FUZZ_CHECK(IsInList(def.modifiers, record.modifiers[i]));
            // In list order, so each once.
            FUZZ_CHECK(i == 0 || record.modifiers[i - 1] < record.modifiers[i]);
        }
        modifierCount += record.modifiers.Count();
    }
    // Records with 2, 0 and 3 modifiers need a stored total of 5.
    FUZZ_CHECK(modifierCount == def.totalEmitterNodeModifierCount);
    for (int32_t i = 1; i < def.emitterNodes.Count(); ++i)
    {
        const ParticleEmitterNodeRecord& previous = def.emitterNodes[i - 1];
        const ParticleEmitterNodeRecord& record = def.emitterNodes[i];
        // Records are sorted by emitter address, which is list order, and then by node id. Equal
        // ids under one emitter are allowed: (first, 4), (first, 4), (second, 2) passes, while
        // (first, 4), (first, 2) fails.
        FUZZ_CHECK(previous.emitter < record.emitter ||
                   (previous.emitter == record.emitter && previous.node->id <= record.node->id));
    }
    for (const ParticleEmitterDef& emitter : def.emitters)
        FUZZ_CHECK(IsRenderInfoEmpty(emitter.renderInfo));
}

// The effect on a small system for a second of steps, whatever the data: it may end, refuse
// particles or never start, but it frees everything it took.
void RunFuzzedEffect(EffectDef& def)
{
    // Definitions of other types skip only the run; their particle part is still set up, checked
    // and released by the entry.
    if (def.effectType != EffectType::Particle)
        return;
    EffectSettings settings;
    settings.maxParticleCount.SetValue(200);
    settings.maxEmitterCount.SetValue(64);
    settings.maxModifierCount.SetValue(256);
    EffectCounters counters;
    RandomStream stream;
    // The settings, counters and stream are declared outside the inner block, so they outlive the
    // system and the hook. Both of those are destroyed at the block's end, while the globals still
    // point at these locals.
    EffectSettings* previousSettings = g_effectSettings;
    EffectCounters* previousCounters = g_effectCounters;
    RandomStream* previousStream = g_randomStream;
    g_effectSettings = &settings;
    g_effectCounters = &counters;
    g_randomStream = &stream;
    {
        ParticleEffectSystem system;
        system.Setup();
        FuzzEffectHook hook;
        hook.CreateParticleEffectState();
        // A refused effect skips the steps only; the teardown and the checks for leftovers run
        // either way.
        if (system.CreateEffect(&def, &hook, nullptr))
        {
            for (int step = 0; step < kFuzzEffectSteps; ++step)
            {
                // At step 50 the simulated time is 50 * 0.01 = 0.5, the value given here, so the
                // second half of the run plays with a clean-up time that has been reached.
                if (step == kFuzzEffectSteps / 2)
                    hook.cleanUpStartTime = 0.5f;
                system.Update(0.01f);
            }
        }
        system.Teardown();
        // The counts are read before the hook releases its state, so the teardown alone must bring
        // them to zero.
        FUZZ_CHECK(system.GetParticlePool().ObjectCount() == 0);
        FUZZ_CHECK(counters.particles.GetIntValue() == 0 && counters.particleEmitters.GetIntValue() == 0);
        hook.ReleaseParticleEffectState();
    }
    g_randomStream = previousStream;
    g_effectCounters = previousCounters;
    g_effectSettings = previousSettings;
}

void CheckFuzzedEffectRoundTrip(EffectDef& def)
{
    // Compares the two texts instead of the definitions, so no field-by-field equality is needed.
    // The text form is used here even when the input was read as binary.
    const std::string text = WriteRecordText(def);
    EffectDef reread("Fuzz", DataAddress());
    ReadRecord(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reread);
    FUZZ_CHECK(WriteRecordText(reread) == text);
}
}

void FuzzEffectDefinitions(const uint8_t* data, size_t size)
{
    // Types that name no shape, particle, kind or context, ids that name nothing and rates that are
    // not finite are reported by design; so are particles with no bucket list of their type and
    // shapes missing when an emitter is made.
    FuzzOutputScope output(
        {"false", "index != -1", "buckets != NULL", "shape != NULL", "emitRateBehaviorTime0 <= emitRateBehaviorTime1"});
    // Declared before the definition, so both scopes are destroyed after it.
    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
    FuzzInput input(data, size);
    const bool isText = (input.TakeByte() & 1) != 0;
    const std::vector<uint8_t> bytes = TakeRecordBytes(input);

    EffectDef def("Fuzz", DataAddress());
    // The outcome of the read is not consulted: a definition read only in part goes through the
    // same steps as a whole one.
    ReadRecord(isText, bytes.data(), bytes.size(), def);
    ParticleEffectDef& particles = def.particleEffectDef;
    particles.Setup(kFuzzEffectPath);
    CheckFuzzedEffectRecords(particles);
    RunFuzzedEffect(def);
    particles.ReleaseResources();
    FUZZ_CHECK(particles.emitterNodes.Count() == 0 && particles.totalEmitterNodeModifierCount == 0);
    CheckFuzzedEffectRoundTrip(def);
}

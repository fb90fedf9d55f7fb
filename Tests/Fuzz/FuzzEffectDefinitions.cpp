#include "Fuzz/FuzzEffectDefinitions.h"

#include "Core/Effect/EffectDef.h"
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

void CheckFuzzedEffectRecords(const ParticleEffectDef& def)
{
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
    FUZZ_CHECK(modifierCount == def.totalEmitterNodeModifierCount);
    for (int32_t i = 1; i < def.emitterNodes.Count(); ++i)
    {
        const ParticleEmitterNodeRecord& previous = def.emitterNodes[i - 1];
        const ParticleEmitterNodeRecord& record = def.emitterNodes[i];
        FUZZ_CHECK(previous.emitter < record.emitter ||
                   (previous.emitter == record.emitter && previous.node->id <= record.node->id));
    }
    for (const ParticleEmitterDef& emitter : def.emitters)
        FUZZ_CHECK(IsRenderInfoEmpty(emitter.renderInfo));
}

void CheckFuzzedEffectRoundTrip(EffectDef& def)
{
    const std::string text = WriteRecordText(def);
    EffectDef reread("Fuzz", DataAddress());
    ReadRecord(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reread);
    FUZZ_CHECK(WriteRecordText(reread) == text);
}
}

void FuzzEffectDefinitions(const uint8_t* data, size_t size)
{
    // Types that name no shape, particle, kind or context, ids that name nothing and ranges given
    // backwards are reported by design.
    FuzzOutputScope output({"false", "index != -1", "maxV >= minV"});
    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
    FuzzInput input(data, size);
    const bool isText = (input.TakeByte() & 1) != 0;
    const std::vector<uint8_t> bytes = TakeRecordBytes(input);

    EffectDef def("Fuzz", DataAddress());
    ReadRecord(isText, bytes.data(), bytes.size(), def);
    ParticleEffectDef& particles = def.particleEffectDef;
    particles.Setup(kFuzzEffectPath);
    CheckFuzzedEffectRecords(particles);
    particles.ReleaseResources();
    FUZZ_CHECK(particles.emitterNodes.Count() == 0 && particles.totalEmitterNodeModifierCount == 0);
    CheckFuzzedEffectRoundTrip(def);
}

#include "Core/Effect/Particle/ParticleRenderer.h"

#include "Core/Effect/Particle/ParticleEmitterDef.h"
#include "Support/EffectDefBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/RunningEffect.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Layers of the billboard buckets in list order, each with its emitters' definition ids.
std::vector<std::vector<int32_t>> BillboardBuckets(ParticleRenderer& renderer)
{
    std::vector<std::vector<int32_t>> buckets;
    for (const ParticleRenderBucket& bucket : *renderer.GetBuckets(ParticleEmitterParticleType::Billboard))
    {
        std::vector<int32_t>& ids = buckets.emplace_back(1, bucket.renderLayer);
        for (const ParticleEmitter* emitter : bucket.emitters)
            ids.push_back(emitter->Def().id);
    }
    return buckets;
}
}

TEST(ParticleRendererTest, EmittersOfOneKeyShareABucketAndNewBucketsGoBeforeOlderOnesOfTheirLayer)
{
    OutputCapture capture;
    RunningEffect effect;
    effect.core.settings.maxRenderBucketCount.SetValue(3);
    // Layers 1, 1, 0, 1 (another texture: a bucket of its own) and 2 (no room left).
    const int32_t layers[] = {1, 1, 0, 1, 2};
    for (int32_t layer : layers)
        EffectDefBuilder::AddEmitter(effect.def, 10.0f).particle.renderLayer = layer;
    ParticleEffectDef& particles = effect.def.particleEffectDef;
    // A texture of its own: the pointer stands for the loaded texture.
    static char otherTexture;
    effect.Setup();
    particles.emitters[3].renderInfo.nonAnimationTexture1 = reinterpret_cast<Texture*>(&otherTexture);
    ASSERT_TRUE(effect.Create());
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{0, 3}, {1, 4}, {1, 1, 2}}),
              BillboardBuckets(effect.system.GetRenderer()));
    EXPECT_EQ(3, effect.core.counters.particleRenderBuckets.GetIntValue());
    EXPECT_EQ(1, effect.core.counters.missedParticleRenderBuckets.GetIntValue());

    // An emitter whose key has a bucket still joins it with the pool full.
    TestEffectHook second;
    ASSERT_TRUE(effect.system.CreateEffect(&effect.def, &second, nullptr));
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{0, 3, 3}, {1, 4, 4}, {1, 1, 2, 1, 2}}),
              BillboardBuckets(effect.system.GetRenderer()));
    EXPECT_EQ(2, effect.core.counters.missedParticleRenderBuckets.GetIntValue());

    // The last emitters of a bucket take it with them.
    effect.system.RemoveAllEffects();
    EXPECT_TRUE(BillboardBuckets(effect.system.GetRenderer()).empty());
    EXPECT_EQ(0, effect.core.counters.particleRenderBuckets.GetIntValue());
    particles.emitters[3].renderInfo.nonAnimationTexture1 = nullptr;
    EXPECT_TRUE(capture.Asserts().empty());
}

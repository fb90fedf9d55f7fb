#include "Core/Effect/Particle/ParticleRenderer.h"

#include "Core/Effect/EffectCounters.h"
#include "Core/Effect/Particle/ParticleEmitter.h"
#include "Core/Effect/Particle/ParticleEmitterDef.h"
#include "Core/Render/Texture/TextureAnimation.h"
#include "Core/Utility/Output.h"

namespace
{
ParticleRenderBucket MakeBucketKey(const ParticleEmitterDef& def)
{
    const ParticleRenderInfo& info = def.renderInfo;
    ParticleRenderBucket key;
    key.shader = info.shader;
    key.texture0 = info.textureAnimation != nullptr ? info.textureAnimation->GetTexture() : info.nonAnimationTexture0;
    key.texture1 = info.nonAnimationTexture1;
    key.mesh = info.mesh;
    key.renderLayer = def.particle.renderLayer;
    return key;
}

bool HasKey(const ParticleRenderBucket& bucket, const ParticleRenderBucket& key)
{
    return bucket.shader == key.shader && bucket.texture0 == key.texture0 && bucket.texture1 == key.texture1 &&
           bucket.mesh == key.mesh && bucket.renderLayer == key.renderLayer;
}
}

ParticleRenderer::ParticleRenderer()
    : emitterListNodeFactory("ParticleRenderer.emitterListNodeFactory")
    , bucketListNodeFactory("ParticleRenderer.bucketListNodeFactory")
{
}

ParticleRenderer::~ParticleRenderer()
{
    ASSERT(billboardBuckets.Count() == 0);
    ASSERT(trailBuckets.Count() == 0);
    ASSERT(decalBuckets.Count() == 0);
    ASSERT(meshBuckets.Count() == 0);
}

void ParticleRenderer::Setup(int32_t maxEmitterCount, int32_t maxBucketCount)
{
    emitterListNodeFactory.Setup(List<ParticleEmitter*>::kNodeSize,
                                 static_cast<uint32_t>(std::max(maxEmitterCount, 1)));
    bucketListNodeFactory.Setup(List<ParticleRenderBucket>::kNodeSize,
                                static_cast<uint32_t>(std::max(maxBucketCount, 1)));
    for (List<ParticleRenderBucket>* buckets : {&billboardBuckets, &trailBuckets, &decalBuckets, &meshBuckets})
    {
        ASSERT(buckets->Count() == 0);
        buckets->SetNodeFactory(&bucketListNodeFactory);
    }
}

void ParticleRenderer::Teardown()
{
    for (List<ParticleRenderBucket>* buckets : {&billboardBuckets, &trailBuckets, &decalBuckets, &meshBuckets})
    {
        ASSERT(buckets->Count() == 0);
        buckets->SetNodeFactory(nullptr);
    }
    if (bucketListNodeFactory.IsSetup())
        bucketListNodeFactory.Teardown();
    if (emitterListNodeFactory.IsSetup())
        emitterListNodeFactory.Teardown();
}

List<ParticleRenderBucket>* ParticleRenderer::FindBuckets(ParticleEmitterParticleType type)
{
    List<ParticleRenderBucket>* buckets = nullptr;
    switch (type)
    {
    case ParticleEmitterParticleType::Billboard:
    case ParticleEmitterParticleType::Beam:
        buckets = &billboardBuckets;
        break;
    case ParticleEmitterParticleType::Trail:
        buckets = &trailBuckets;
        break;
    case ParticleEmitterParticleType::Decal:
        buckets = &decalBuckets;
        break;
    case ParticleEmitterParticleType::Mesh:
        buckets = &meshBuckets;
        break;
    default:
        break;
    }
    ASSERT(buckets != NULL);
    return buckets;
}

const List<ParticleRenderBucket>* ParticleRenderer::GetBuckets(ParticleEmitterParticleType type) const
{
    return const_cast<ParticleRenderer*>(this)->FindBuckets(type);
}

void ParticleRenderer::AddEmitter(ParticleEmitter& emitter)
{
    ASSERT(emitter.RendererBucketType() == ParticleEmitterParticleType::Invalid);
    const ParticleEmitterDef& def = emitter.Def();
    emitter.SetRendererBucketType(def.particle.type);
    List<ParticleRenderBucket>* buckets = FindBuckets(def.particle.type);
    if (buckets == nullptr)
        return;
    const ParticleRenderBucket key = MakeBucketKey(def);
    for (ParticleRenderBucket& bucket : *buckets)
    {
        if (HasKey(bucket, key))
        {
            bucket.emitters.PushBack(&emitter);
            return;
        }
    }
    if (bucketListNodeFactory.ObjectCount() >= bucketListNodeFactory.MaxObjectCount())
    {
        EffectCounters::Add(&EffectCounters::missedParticleRenderBuckets, 1);
        return;
    }
    // A new bucket goes before the older ones of its layer.
    auto position = buckets->Begin();
    while (position != buckets->End() && position->renderLayer < key.renderLayer)
        ++position;
    ParticleRenderBucket& bucket = *buckets->Insert(position, key);
    bucket.emitters.SetNodeFactory(&emitterListNodeFactory);
    EffectCounters::Add(&EffectCounters::particleRenderBuckets, 1);
    bucket.emitters.PushBack(&emitter);
}

void ParticleRenderer::RemoveEmitter(ParticleEmitter& emitter)
{
    List<ParticleRenderBucket>* buckets = emitter.RendererBucketType() != ParticleEmitterParticleType::Invalid
                                              ? FindBuckets(emitter.RendererBucketType())
                                              : nullptr;
    if (buckets != nullptr)
    {
        for (auto bucket = buckets->Begin(); bucket != buckets->End(); ++bucket)
        {
            if (!bucket->emitters.TryRemove(&emitter))
                continue;
            if (bucket->emitters.IsEmpty())
            {
                buckets->Erase(bucket);
                EffectCounters::Add(&EffectCounters::particleRenderBuckets, -1);
            }
            break;
        }
    }
    emitter.SetRendererBucketType(ParticleEmitterParticleType::Invalid);
}

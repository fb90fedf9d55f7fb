// Files the running emitters of a particle effect system into render buckets, groups of emitters
// that share one shader, one pair of textures, one mesh and one render layer, so that each bucket
// is drawn with one binding. Four bucket lists by particle type (billboards and beams, trails,
// decals, meshes), each in ascending render layer. Both node pools have fixed maxima and never
// grow: an emitter that finds no bucket room is counted and drawn by no pass.
#pragma once

#include "Core/Effect/Particle/ParticleEmitterEnums.h"
#include "Core/Effect/Particle/ParticleRenderBucket.h"
#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"

#include <cstdint>

class ParticleEmitter;

class ParticleRenderer
{
public:
    ParticleRenderer();
    // Every bucket list empty by now.
    ~ParticleRenderer();
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    void Setup(int32_t maxEmitterCount, int32_t maxBucketCount);
    // The lists must be empty; the bucket pool goes first.
    void Teardown();

    // Into the first bucket of its list with its key, else a new bucket before the older ones of
    // its layer ("# Particle Render Buckets"), else nowhere ("# Missed Particle Render Buckets").
    void AddEmitter(ParticleEmitter& emitter);
    // Out of its bucket, and an emptied bucket dropped.
    void RemoveEmitter(ParticleEmitter& emitter);

    // The bucket list of a particle type; null (reported "buckets != NULL") for another type.
    const List<ParticleRenderBucket>* GetBuckets(ParticleEmitterParticleType type) const;

private:
    List<ParticleRenderBucket>* FindBuckets(ParticleEmitterParticleType type);

    ListNodeFactory emitterListNodeFactory;
    ListNodeFactory bucketListNodeFactory;
    List<ParticleRenderBucket> billboardBuckets;
    List<ParticleRenderBucket> trailBuckets;
    List<ParticleRenderBucket> decalBuckets;
    List<ParticleRenderBucket> meshBuckets;
};

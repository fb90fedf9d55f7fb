// Files the running emitters of a particle effect system into render buckets, groups of emitters
// that share one shader, one pair of textures, one mesh and one render layer, so that each bucket
// is drawn with one binding. Four bucket lists by particle type (billboards and beams, trails,
// decals, meshes), each in ascending render layer. Both node pools have fixed maxima and never
// grow: an emitter that finds no bucket room is counted and drawn by no pass.
#pragma once

#include "Core/Effect/Particle/ParticleEmitterEnums.h"
#include "Core/Effect/Particle/ParticleRenderBucket.h"
#include "Core/Math/Basis.h"
#include "Core/Render/Prim/Prim3DTri.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/Type/FixedVector.h"
#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"

#include <cstdint>

class Camera;
class DecalMeshBuilder;
class Particle;
class ParticleEffect;
class ParticleEmitter;
class ParticleMeshRenderer;
class ParticleState;
struct Color;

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

    // The passes. Before meshes only the buckets of Billboard_AdditiveZDisabled are drawn, after
    // them every other; each bucket's shader is started with technique.
    // Billboards and beams as quads of the 3D triangle batch.
    void RenderBillboards(Camera& camera, ShaderTechnique technique, bool isBeforeMeshes);
    // Trails as strips of the 3D triangle batch.
    void RenderTrails(ShaderTechnique technique, bool isBeforeMeshes);
    // Each mesh particle through meshRenderer (nothing without one).
    void RenderMeshes(Camera& camera, ShaderTechnique technique, ParticleMeshRenderer* meshRenderer,
                      bool isBeforeMeshes);
    // Every decal particle's mesh of one kind of surface rebuilt by builder when the particle
    // moved, and drawn through g_decalMeshSystem.
    void RenderDecals(DecalMeshBuilder* builder, bool isOnPropSurfaces, ShaderTechnique technique);
    // A marker at every particle of the effects.
    void RenderDebug(Camera& camera, const List<ParticleEffect>& effects);
    // The decal particles' meshes as wireframes and a small sphere at each.
    void RenderDecalsDebug(Camera& camera, const Color& color);

    using TrailSegments = FixedVector<Prim3DTri::TrailSegment, 5000>;
    // The strip of a trail through its particles (positions and rotations as they stand):
    // nothing below 4 particles; texture v is the length travelled over stretchLength (1 when
    // it is not above 0); stepCount samples between neighbouring control points.
    static void BuildTrailSegments(const List<Particle*>& particles, float stretchLength, int32_t stepCount,
                                   TrailSegments& segments);
    // The particle's placement in the world: carried by the emitter's world basis when its
    // particles are attached to it.
    static Basis GetParticleWorldBasis(const ParticleEmitter& emitter, const ParticleState& particle);
    // What a decal mesh is rebuilt for: the placement's checksum plus the world basis' checksum.
    static uint32_t GetDecalChange(const ParticleState& particle, const Basis& worldBasis);
    // A decal's rotation: the particle's Z axis laid flat ((1, 0, 0) when it is vertical), then
    // turned about the vertical by billboardRotation.
    static Matrix33 GetDecalRotation(const Matrix33& particleRotation, float billboardRotation);
    // Whether a pass draws the bucket.
    static bool IsDrawnInPass(const ParticleRenderBucket& bucket, bool isBeforeMeshes);

private:
    static void BindBucket(const ParticleRenderBucket& bucket, ShaderTechnique technique);
    void RenderBillboardBucket(Camera& camera, ShaderTechnique technique, const ParticleRenderBucket& bucket);
    static void RenderBillboardsFromEmitter(Camera& camera, const ParticleEmitter& emitter);
    static void RenderBeams(Camera& camera, const ParticleEmitter& emitter);

    List<ParticleRenderBucket>* FindBuckets(ParticleEmitterParticleType type);

    ListNodeFactory emitterListNodeFactory;
    ListNodeFactory bucketListNodeFactory;
    List<ParticleRenderBucket> billboardBuckets;
    List<ParticleRenderBucket> trailBuckets;
    List<ParticleRenderBucket> decalBuckets;
    List<ParticleRenderBucket> meshBuckets;
    // Refilled for every trail emitter drawn.
    TrailSegments trailSegments;
};

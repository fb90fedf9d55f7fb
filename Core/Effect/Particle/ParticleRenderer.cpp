/*
 * Groups particle emitters into buckets that share shader, textures, mesh and render layer, and
 * draws them as quads, trails, meshes or decals. Setup has to come before the first AddEmitter,
 * since the lists take their nodes from two pools, and emitters have to be removed before
 * Teardown. Each emitter remembers the particle type it was filed under, which is how
 * RemoveEmitter finds its list again. Billboard, trail and mesh drawing is split in two by
 * isBeforeMeshes, while decal drawing is split by the surface it covers. Drawing leaves the
 * buckets as they are.
 */
#include "Core/Effect/Particle/ParticleRenderer.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Effect/DecalMeshBuilder.h"
#include "Core/Effect/EffectCounters.h"
#include "Core/Effect/EffectSettings.h"
#include "Core/Effect/Particle/Particle.h"
#include "Core/Effect/Particle/ParticleEffect.h"
#include "Core/Effect/Particle/ParticleEmitter.h"
#include "Core/Effect/Particle/ParticleEmitterDef.h"
#include "Core/Effect/ParticleMeshRenderer.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Quaternion.h"
#include "Core/Render/Billboard/Billboard.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Decal/DecalMesh.h"
#include "Core/Render/Decal/DecalMeshRenderParams.h"
#include "Core/Render/Decal/DecalMeshSystem.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Render/Prim/Prim3DMesh.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Texture/TextureAnimation.h"
#include "Core/Utility/Output.h"

namespace
{
// The key is itself a bucket with an empty emitter list, so AddEmitter can insert it directly when
// no existing bucket matches.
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
    // Resources are compared by address. Two emitters with equal settings but separate mesh
    // instances therefore land in separate buckets.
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
    // A bucket is erased along with its last emitter, so empty lists here mean that every filed
    // emitter has been removed.
    ASSERT(billboardBuckets.Count() == 0);
    ASSERT(trailBuckets.Count() == 0);
    ASSERT(decalBuckets.Count() == 0);
    ASSERT(meshBuckets.Count() == 0);
}

void ParticleRenderer::Setup(int32_t maxEmitterCount, int32_t maxBucketCount)
{
    // An emitter sits in at most one bucket and so takes one node. AddEmitter does not count these
    // nodes before a push, so maxEmitterCount has to cover all emitters filed at the same time.
    // The lower bound of 1 keeps a zero or negative count from reaching the unsigned cast.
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
    // The lists let go of the pool before it is torn down, so none is left pointing at a dead
    // factory. The IsSetup checks below allow this call even when Setup never ran.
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
    // Beams share the billboard list because both are drawn as quads through the same batch;
    // RenderBillboardBucket tells them apart again for each emitter.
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
    // FindBuckets only picks an address and changes nothing, so casting const away here is
    // harmless and keeps the mapping from type to list in one place.
    return const_cast<ParticleRenderer*>(this)->FindBuckets(type);
}

void ParticleRenderer::AddEmitter(ParticleEmitter& emitter)
{
    ASSERT(emitter.RendererBucketType() == ParticleEmitterParticleType::Invalid);
    const ParticleEmitterDef& def = emitter.Def();
    // Recorded before the emitter is actually filed. If no bucket can be made below, the emitter
    // is simply not drawn, and RemoveEmitter later finds it in no bucket and resets the type.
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
    // All four lists draw on this one pool. With 32 nodes, 20 billboard and 12 mesh buckets leave
    // none for a first decal bucket; its emitter is counted as missed and stays undrawn, even if a
    // node becomes free later. Joining an existing bucket needs no bucket node and still works.
    if (bucketListNodeFactory.ObjectCount() >= bucketListNodeFactory.MaxObjectCount())
    {
        EffectCounters::Add(&EffectCounters::missedParticleRenderBuckets, 1);
        return;
    }
    // A new bucket goes before the older ones of its layer.
    auto position = buckets->Begin();
    // Keeps the list in ascending layer order, which is also the drawing order. With layers 0, 2,
    // 2, 5, a new bucket of layer 2 stops at index 1, ahead of the two that are already there.
    while (position != buckets->End() && position->renderLayer < key.renderLayer)
        ++position;
    ParticleRenderBucket& bucket = *buckets->Insert(position, key);
    // Set on the stored bucket, since the key has no node factory; it has to happen before the
    // first push.
    bucket.emitters.SetNodeFactory(&emitterListNodeFactory);
    EffectCounters::Add(&EffectCounters::particleRenderBuckets, 1);
    bucket.emitters.PushBack(&emitter);
}

// Looks for the emitter by address in the list of its recorded type rather than rebuilding its
// key, so removal still works if the definition's textures or shader have changed since filing.
// Calling it for an emitter that was never filed does nothing but reset the type to Invalid.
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
                // Erasing ends the use of the iterator, which is why the loop is left right after;
                // an emitter is in one bucket at most, so there is nothing more to find.
                buckets->Erase(bucket);
                EffectCounters::Add(&EffectCounters::particleRenderBuckets, -1);
            }
            break;
        }
    }
    emitter.SetRendererBucketType(ParticleEmitterParticleType::Invalid);
}

bool ParticleRenderer::IsDrawnInPass(const ParticleRenderBucket& bucket, bool isBeforeMeshes)
{
    // Additive particles that ignore the depth go first, so the opaque meshes drawn after them
    // can still hide them where the depth of the meshes says so.
    const bool isZDisabled =
        bucket.shader != nullptr && bucket.shader->GetId() == ShaderId::Billboard_AdditiveZDisabled;
    // Each bucket matches exactly one value of isBeforeMeshes, so drawing both passes covers it
    // once. A bucket without a shader counts as an ordinary one and falls into the later pass.
    return isZDisabled == isBeforeMeshes;
}

Basis ParticleRenderer::GetParticleWorldBasis(const ParticleEmitter& emitter, const ParticleState& particle)
{
    // The state of an attached particle is relative to its emitter and follows it as it moves;
    // otherwise the state is already in world space and is used as it stands.
    const Basis local(particle.rotation, particle.position);
    if (!emitter.Def().particle.areAttachedToEmitter)
        return local;
    return Basis::Combine(local, emitter.GetWorldBasis());
}

uint32_t ParticleRenderer::GetDecalChange(const ParticleState& particle, const Basis& worldBasis)
{
    // The world basis is part of the sum because an attached decal moves with its emitter while
    // its own state stays the same. The addition is unsigned, so it wraps around on overflow.
    int32_t basisChecksum = 0;
    worldBasis.GetChecksum(basisChecksum);
    return Particle::GetChecksum(particle) + static_cast<uint32_t>(basisChecksum);
}

Matrix33 ParticleRenderer::GetDecalRotation(const Matrix33& particleRotation, float billboardRotation)
{
    // Row 2 is the forward axis. Dropping its height leaves only the heading, so a tilted particle
    // still gives a decal with a vertical up axis, and the billboard rotation then turns it about
    // that axis.
    Vector3 forward = particleRotation.GetRow(2);
    forward.y = 0.0f;
    // A vertical axis has no horizontal part: Normalize gives (1, 0, 0) for it.
    forward.Normalize();
    Matrix33 rotation;
    rotation.SetFromForwardAndUp(forward, Vector3(0.0f, 1.0f, 0.0f));
    Matrix33 turn;
    turn.SetRotationY(billboardRotation);
    return rotation * turn;
}

void ParticleRenderer::RenderBillboards(Camera& camera, ShaderTechnique technique, bool isBeforeMeshes)
{
    ProfilerScope scope("RenderBillboards");
    if (g_prim3DTri == nullptr)
        return;
    {
        ProfilerScope startScope("RenderBillboards-StartRenderingWithTexture");
        // Starts without a texture, because each bucket binds its own. The inner block ends here
        // so that the profiler scope measures the start call alone.
        g_prim3DTri->StartRendering(nullptr, technique);
    }
    for (const ParticleRenderBucket& bucket : billboardBuckets)
    {
        if (!IsDrawnInPass(bucket, isBeforeMeshes))
            continue;
        ASSERT(bucket.mesh == NULL);
        RenderBillboardBucket(camera, technique, bucket);
    }
    ProfilerScope stopScope("RenderBillboards-StopRendering");
    g_prim3DTri->StopRendering();
}

void ParticleRenderer::BindBucket(const ParticleRenderBucket& bucket, ShaderTechnique technique)
{
    // Each switch flushes what the batch holds only when it changes the binding.
    g_prim3DTri->SetShader(bucket.shader, technique);
    g_prim3DTri->SetTextures(bucket.texture0, bucket.texture1);
}

void ParticleRenderer::RenderBillboardBucket(Camera& camera, ShaderTechnique technique,
                                             const ParticleRenderBucket& bucket)
{
    ProfilerScope scope("RenderBillboardBucket");
    for (const ParticleEmitter* emitter : bucket.emitters)
    {
        if (!emitter->IsVisible())
            continue;
        ProfilerScope emitterScope("RenderEmitter");
        // Bound once per visible emitter rather than once per bucket, so a bucket whose emitters
        // are all hidden never changes the binding. Repeating the same binding does not flush the
        // batch.
        BindBucket(bucket, technique);
        if (emitter->Def().particle.type == ParticleEmitterParticleType::Beam)
        {
            ProfilerScope beamScope("RenderBeams");
            RenderBeams(camera, *emitter);
        }
        else
        {
            ProfilerScope billboardScope("RenderBillboardsFromEmitter");
            RenderBillboardsFromEmitter(camera, *emitter);
        }
    }
}

namespace
{
// The quad's shape from its axes; false for an axis constraint without a name.
bool MakeParticleQuad(const ParticleEmitterDef& def, const Camera& camera, const Matrix33& rotation,
                      const Vector3& singleAxis, float angle, float scale, float width, float height,
                      Prim3DTri::RectShape& shape)
{
    // The rows of the camera's rotation are its right, up and forward axes. None builds the quad
    // from all three, Single turns it about singleAxis, and Double takes its axes from the
    // particle's or beam's own rotation.
    const Matrix33& view = camera.basis.rotation;
    BillboardAxes axes;
    switch (def.particle.axisConstraints)
    {
    case BillboardAxisConstraints::None:
        axes = Billboard::FacingAxes(view.GetRow(0), view.GetRow(1), view.GetRow(2), angle, false);
        break;
    case BillboardAxisConstraints::Single:
        axes = Billboard::SingleAxisAxes(view.GetRow(2), singleAxis, angle, false);
        break;
    case BillboardAxisConstraints::Double:
        axes = Billboard::DoubleAxisAxes(rotation, view.GetRow(2), angle);
        break;
    default:
        ASSERT(false);
        return false;
    }
    const BillboardQuad quad = Billboard::BuildQuad(def.renderInfo.billboardAnchorExtents, axes, scale, width, height);
    for (int32_t i = 0; i < 4; ++i)
        shape.offsets[i] = quad.corners[i];
    shape.isMirrored = false;
    return true;
}

Prim3DTri::CornerUvs ParticleCornerUvs(const UvRect& rect)
{
    const UvQuad quad = MakeUvQuad(rect);
    return Prim3DTri::CornerUvs{quad.corners[0], quad.corners[1], quad.corners[2], quad.corners[3]};
}
}

void ParticleRenderer::RenderBillboardsFromEmitter(Camera& camera, const ParticleEmitter& emitter)
{
    const ParticleEmitterDef& def = emitter.Def();
    const float scale = emitter.GetRenderScale();
    for (const Particle* particle : emitter.Particles())
    {
        const ParticleState& state = particle->state;
        const Basis world = GetParticleWorldBasis(emitter, state);
        Prim3DTri::RectShape shape;
        // The quad can fail only over the axis constraint, which belongs to the definition and is
        // the same for every particle here, so the whole emitter is given up rather than one
        // particle.
        if (!MakeParticleQuad(def, camera, world.rotation, world.rotation.GetRow(2), state.billboardRotation, scale,
                              state.width, state.height, shape))
            return;
        const Prim3DTri::CornerUvs uvs = ParticleCornerUvs(state.textureCoords);
        g_prim3DTri->AddRectAt(shape, world.position, state.color, uvs, uvs);
    }
}

void ParticleRenderer::RenderBeams(Camera& camera, const ParticleEmitter& emitter)
{
    const ParticleEmitterDef& def = emitter.Def();
    const float scale = emitter.GetRenderScale();
    // One end point serves all beams of the effect; only the start differs from particle to
    // particle.
    const Vector3 end = emitter.Effect().GetBeamEndBasis().position;
    for (const Particle* particle : emitter.Particles())
    {
        const ParticleState& state = particle->state;
        const Vector3 start = GetParticleWorldBasis(emitter, state).position;
        const Vector3 along = end - start;
        const float length = along.Length();
        // A beam of no length has no direction and covers nothing.
        if (!(length > 0.00001f))
            continue;
        const Vector3 direction = Vector3::Divide(along, length);
        Matrix33 frame;
        frame.SetFromForwardAndUp(direction, Vector3(0.0f, 1.0f, 0.0f));
        Prim3DTri::RectShape shape;
        // The beam's length takes the place of the particle's height, and the quad is placed at
        // the midpoint. A beam from (0, 0, 0) to (0, 0, 10) has direction (0, 0, 1), height 10 and
        // its centre at (0, 0, 5).
        if (!MakeParticleQuad(def, camera, frame, direction, state.billboardRotation, scale, state.width, length,
                              shape))
            return;
        const Prim3DTri::CornerUvs uvs = ParticleCornerUvs(state.textureCoords);
        g_prim3DTri->AddRectAt(shape, start + along * 0.5f, state.color, uvs, uvs);
    }
}

namespace
{
struct TrailControlPoint
{
    Vector3 position;
    Quaternion rotation;
    Color color;
};

void AddTrailSegment(ParticleRenderer::TrailSegments& segments, const Vector3& position, const Vector3& axis,
                     float width, const Color& color, float length, float stretch)
{
    // The segment buffer has a fixed capacity; once it is full, further edges are dropped and the
    // trail ends early.
    if (!segments.CanPushBack())
        return;
    Prim3DTri::TrailSegment segment;
    // Width is measured from the centre line to each side, so a width of 0.5 makes a strip 1 unit
    // across. The texture's v grows by 1 for each stretch units of length: at length 6 with a
    // stretch of 4 it is 1.5.
    segment.a = position - axis * width;
    segment.b = position + axis * width;
    segment.uvA = Uv(0.0f, length / stretch);
    segment.uvB = Uv(1.0f, length / stretch);
    segment.color = color;
    segments.PushBack(segment);
}

// Runs from p[1] at t = 0 to p[2] at t = 1; the outer points only shape the bend. At t = 0.5 the
// weights are -0.0625, 0.5625, 0.5625 and -0.0625, which add up to 1.
Vector3 CatmullRom(const TrailControlPoint (&p)[4], float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p[0].position * (-t3 + 2.0f * t2 - t) + p[1].position * (3.0f * t3 - 5.0f * t2 + 2.0f) +
            p[2].position * (-3.0f * t3 + 4.0f * t2 + t) + p[3].position * (t3 - t2)) *
           0.5f;
}
}

void ParticleRenderer::BuildTrailSegments(const List<Particle*>& particles, float stretchLength, int32_t stepCount,
                                          TrailSegments& segments)
{
    // Cleared before the early return, so that a trail with fewer than four particles comes out
    // empty instead of keeping the previous emitter's edges in the shared buffer.
    segments.Clear();
    // Keeps the later division away from zero and from negative lengths.
    const float stretch = stretchLength > 0.0f ? stretchLength : 1.0f;
    float length = 0.0f;
    if (particles.Count() < 4)
        return;
    const ParticleState& first = (*particles.Begin())->state;
    // The curve starts only at the second control point, so this edge and the one after the loop
    // join the trail's two ends by straight pieces. Particles at x = 0, 1, 2, 3 with four steps
    // give edges at 0, 1.25, 1.5, 1.75, 2 and 3, with a total length of 3.
    AddTrailSegment(segments, first.position, first.rotation.GetRow(0), first.width, first.color, 0.0f, stretch);
    Vector3 previous = first.position;
    TrailControlPoint window[4];
    int32_t windowCount = 0;
    const ParticleState* last = &first;
    for (const Particle* particle : particles)
    {
        const ParticleState& state = particle->state;
        // Taken before the distance test, so the trail ends at the last particle even when that
        // one is too close to become a control point.
        last = &state;
        // Particles that nearly coincide add no direction to the curve and would only bunch up its
        // control points.
        if (windowCount > 0 && Vector3::Distance(state.position, window[windowCount - 1].position) <= 0.01f)
            continue;
        // The window slides by one point, so each curve piece begins where the previous one ended:
        // points 0 to 3 give the piece from 1 to 2, and points 1 to 4 the piece from 2 to 3.
        if (windowCount == 4)
        {
            for (int32_t i = 0; i < 3; ++i)
                window[i] = window[i + 1];
            windowCount = 3;
        }
        TrailControlPoint& point = window[windowCount++];
        point.position = state.position;
        point.rotation.FromMatrix33(state.rotation);
        point.color = state.color;
        if (windowCount < 4)
            continue;
        // A step count of zero or less skips the loop, and with it the division, leaving only the
        // straight strip between the two end edges.
        for (int32_t j = 1; j <= stepCount; ++j)
        {
            const float t = float(j) / float(stepCount);
            const Vector3 position = CatmullRom(window, t);
            const float step = Vector3::Distance(position, previous);
            // previous stays where it is when a step is skipped, so short steps add up until an
            // edge is worth placing, and the length is measured from the last edge placed.
            if (!(step > 0.01f))
                continue;
            length += step;
            Matrix33 rotation;
            Quaternion::Slerp(window[1].rotation, window[2].rotation, t).ToMatrix33(rotation);
            AddTrailSegment(segments, position, rotation.GetRow(0), state.width,
                            Color::Lerp(window[1].color, window[2].color, t), length, stretch);
            previous = position;
        }
    }
    length += Vector3::Distance(last->position, previous);
    AddTrailSegment(segments, last->position, last->rotation.GetRow(0), last->width, last->color, length, stretch);
}

void ParticleRenderer::RenderTrails(ShaderTechnique technique, bool isBeforeMeshes)
{
    ProfilerScope scope("RenderTrails");
    if (g_prim3DTri == nullptr)
        return;
    g_prim3DTri->StartRendering(nullptr, technique);
    // Read once, so all trails of this call are divided equally finely.
    const int32_t stepCount = EffectSettings::Get().trailStepCount.GetValue();
    for (const ParticleRenderBucket& bucket : trailBuckets)
    {
        if (!IsDrawnInPass(bucket, isBeforeMeshes))
            continue;
        for (const ParticleEmitter* emitter : bucket.emitters)
        {
            if (!emitter->IsVisible())
                continue;
            ProfilerScope emitterScope("RenderEmitter");
            BindBucket(bucket, technique);
            // The buffer is shared by all emitters: it has to be drawn before the next emitter's
            // trail is built, because building clears it.
            BuildTrailSegments(emitter->Particles(), emitter->Def().particle.trailTextureStretchLength, stepCount,
                               trailSegments);
            if (trailSegments.Count() > 0 &&
                ASSERT_AS(g_prim3DTri->GetActiveShader() != nullptr, "activeShader != NULL"))
                g_prim3DTri->RenderTrailSegments(trailSegments.Begin(), trailSegments.Count());
        }
    }
    g_prim3DTri->StopRendering();
}

void ParticleRenderer::RenderMeshes(Camera& camera, ShaderTechnique technique, ParticleMeshRenderer* meshRenderer,
                                    bool isBeforeMeshes)
{
    ProfilerScope scope("RenderMeshes");
    for (const ParticleRenderBucket& bucket : meshBuckets)
    {
        if (!IsDrawnInPass(bucket, isBeforeMeshes))
            continue;
        // Tested before the shader is started, so skipping a bucket cannot leave a Start without
        // its Stop.
        if (!ASSERT(bucket.mesh != NULL) || bucket.shader == nullptr || meshRenderer == nullptr)
            continue;
        bucket.shader->Start(technique);
        for (const ParticleEmitter* emitter : bucket.emitters)
        {
            if (!emitter->IsVisible())
                continue;
            for (const Particle* particle : emitter->Particles())
            {
                const ParticleState& state = particle->state;
                // The scale goes into the matrix alone; GetParticleWorldBasis supplies position
                // and rotation, so the same basis code serves meshes, quads and decals.
                const Matrix44 transform = GetParticleWorldBasis(*emitter, state).ToScaledMatrix44(state.meshScale);
                meshRenderer->RenderMesh(camera, technique, *bucket.shader, *bucket.mesh, transform, state.color, 0);
            }
        }
        bucket.shader->Stop();
    }
}

void ParticleRenderer::RenderDecals(DecalMeshBuilder* builder, bool isOnPropSurfaces, ShaderTechnique technique)
{
    ProfilerScope scope("RenderDecals");
    if (g_decalMeshSystem == nullptr)
        return;
    // Only these three techniques show mip maps; any other draws decals as usual even when the
    // setting is on.
    const bool showMipMaps =
        g_meshResourceSystem != nullptr && g_meshResourceSystem->showMipMaps.GetValue() &&
        (technique == ShaderTechnique::Render || technique == ShaderTechnique::RenderAboveClipHeight ||
         technique == ShaderTechnique::RenderBelowClipHeight);
    for (const ParticleRenderBucket& bucket : decalBuckets)
    {
        ASSERT(bucket.mesh == NULL);
        // A bucket whose effect could not be made has nothing to draw with.
        if (bucket.shader == nullptr)
            continue;
        // Reset for each bucket, because the StopRendering after the emitters ends what this
        // bucket started. The first decal drawn then finds a different shader and starts rendering
        // anew.
        Shader* currentShader = nullptr;
        DecalMeshRenderParams lastParams;
        for (const ParticleEmitter* emitter : bucket.emitters)
        {
            if (!emitter->IsVisible())
                continue;
            for (Particle* particle : emitter->Particles())
            {
                // Both meshes have to exist, although a single call draws only one of them.
                if (particle->terrainSurfaceDecalMesh == nullptr || particle->propSurfaceDecalMesh == nullptr)
                    continue;
                const ParticleState& state = particle->state;
                // A decal without area would get infinite texture coordinates: it is neither built
                // nor drawn.
                if (!(state.width > 0.0f && state.height > 0.0f))
                    continue;
                DecalMesh& mesh =
                    isOnPropSurfaces ? *particle->propSurfaceDecalMesh : *particle->terrainSurfaceDecalMesh;
                // Each surface keeps its own checksum because the two meshes are built in separate
                // calls. With a shared one, the first call would mark the second mesh as up to
                // date and it would never be rebuilt.
                uint32_t& storedChange =
                    isOnPropSurfaces ? particle->propSurfaceDecalMeshChange : particle->terrainSurfaceDecalMeshChange;
                const Basis world = GetParticleWorldBasis(*emitter, state);
                const uint32_t change = GetDecalChange(state, world);
                // Building a decal mesh is left out while the particle has not changed, so a decal
                // at rest is only drawn again from the mesh it already has.
                if (change != storedChange)
                {
                    storedChange = change;
                    mesh.position = world.position;
                    mesh.rotation = GetDecalRotation(world.rotation, state.billboardRotation);
                    mesh.width = state.width;
                    mesh.height = state.height;
                    mesh.uvRect = state.textureCoords;
                    mesh.renderOnPropSurface = isOnPropSurfaces;
                    if (builder != nullptr)
                        builder->BuildDecalMesh(mesh);
                }
                // Set on every draw, outside the change test, since a new colour needs no new
                // geometry.
                mesh.color = state.color;
                DecalMeshRenderParams params;
                params.diffuseTexture = bucket.texture0;
                params.showMipMaps = showMipMaps;
                if (bucket.shader != currentShader)
                {
                    g_decalMeshSystem->StopRendering();
                    g_decalMeshSystem->StartRendering(bucket.shader, technique, showMipMaps);
                    g_decalMeshSystem->SetTexture(params);
                    currentShader = bucket.shader;
                    lastParams = params;
                }
                else if (params != lastParams)
                {
                    g_decalMeshSystem->SetTexture(params);
                    lastParams = params;
                }
                g_decalMeshSystem->RenderDecalMesh(&mesh);
            }
        }
        g_decalMeshSystem->StopRendering();
    }
}

void ParticleRenderer::RenderDebug(Camera& camera, const List<ParticleEffect>& effects)
{
    if (g_prim3DMesh == nullptr)
        return;
    g_prim3DMesh->StartRendering();
    // Walks the effects instead of the buckets and does not test visibility, so hidden emitters
    // and those that found no bucket get their axes drawn too.
    for (const ParticleEffect& effect : effects)
        for (const ParticleEmitter* emitter : effect.Emitters())
            for (const Particle* particle : emitter->Particles())
                g_prim3DMesh->RenderScaledAxes(GetParticleWorldBasis(*emitter, particle->state), camera, 0.25f);
    g_prim3DMesh->StopRendering();
}

void ParticleRenderer::RenderDecalsDebug(Camera& camera, const Color& color)
{
    for (const ParticleRenderBucket& bucket : decalBuckets)
    {
        for (const ParticleEmitter* emitter : bucket.emitters)
        {
            for (const Particle* particle : emitter->Particles())
            {
                // Unlike RenderDecals, which quietly skips such a particle, this asserts that both
                // meshes exist. Hidden emitters are included here.
                if (!ASSERT(particle->terrainSurfaceDecalMesh != NULL) ||
                    !ASSERT(particle->propSurfaceDecalMesh != NULL))
                    continue;
                particle->terrainSurfaceDecalMesh->RenderTriangles(camera, color);
                particle->propSurfaceDecalMesh->RenderTriangles(camera, color);
                if (g_prim3DMesh == nullptr)
                    continue;
                Prim3DMesh::Sphere sphere;
                sphere.centre = GetParticleWorldBasis(*emitter, particle->state).position;
                sphere.radius = 0.125f;
                // The sphere batch is opened and closed for each particle, so it is never open
                // while the next decal's triangles are drawn.
                g_prim3DMesh->StartRendering();
                g_prim3DMesh->RenderSphere(sphere, camera, color);
                g_prim3DMesh->StopRendering();
            }
        }
    }
}

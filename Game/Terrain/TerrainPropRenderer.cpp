/*
 * Files the placements seen in a frame into one list per shader, plus one for those drawn with the
 * water, and draws each list in runs of the same prop. BuildRenderBuckets fills the lists from the
 * visible patches, the render calls read them and FlushRenderBuckets empties them. Building twice
 * without a flush between would file placements twice, because the stamp has moved on. The lists
 * hold pointers, so the placements must stay where they are until the flush. Sorting by prop lets
 * the sub-mesh set-up be shared by a whole run.
 */
#include "Game/Terrain/TerrainPropRenderer.h"

#include "Core/Debug/Counters.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/Matrix44.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Render/PostProcess/PostProcess.h"
#include "Core/Render/RenderQuality.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Render/MeshShaderParams.h"
#include "Game/Terrain/TerrainPropDef.h"
#include "Game/Terrain/TerrainProps.h"
#include "Game/Terrain/TerrainSubPatches.h"
#include "Game/Terrain/TerrainSurface.h"

#include <cstdint>
#include <limits>

namespace
{
constexpr float kPropCounterDisplayMax = 1000.0f;

// Tells the programs of the water pass apart, so that the mesh pass leaves them out.
bool IsWaterShader(ShaderId id)
{
    return id == ShaderId::WaterLow || id == ShaderId::WaterMedium || id == ShaderId::WaterHigh ||
           id == ShaderId::WaterUltra;
}

// Both tests must pass. The sphere goes first, and the box is not tested when the sphere is
// already outside.
bool IsSeenBy(const Camera& camera, const Circle& sphere, const Box& box)
{
    const Frustrum& frustrum = camera.frustrum;
    return frustrum.ClassifySphere(sphere.position, sphere.radius) != Frustrum::kOutside &&
           frustrum.ClassifyBox(box) != Frustrum::kOutside;
}

// Where the prop of a placement is drawn from: its entry, the entry's definition and mesh.
struct PropDrawSource
{
    const TerrainProp* prop = nullptr;
    MeshResource* resource = nullptr;
};

// The resource stays null when the entry or its mesh is missing, so callers check it before
// drawing.
PropDrawSource DrawSourceOf(const TerrainProps& props, const PropInstance& placement)
{
    PropDrawSource source;
    source.prop = props.GetProp(placement.propIndex);
    if (source.prop != nullptr && source.prop->renderMesh != nullptr)
        source.resource = source.prop->renderMesh->GetMeshResource();
    return source;
}
}

TerrainPropRenderer::TerrainPropRenderer(TerrainProps& props, ListNodeFactory& nodeFactory)
    : owner(props)
    , propMeshesCounter(kCounterGroup, "Prop Meshes", Counter::kDisplayInteger, kPropCounterDisplayMax)
    , propMeshBatchesCounter(kCounterGroup, "Prop Mesh Batches", Counter::kDisplayInteger, kPropCounterDisplayMax)
{
    // The lists share the caller's factory, which must outlive this renderer, as the destructor
    // still clears them.
    for (int32_t i = 0; i < kShaderIdCount; ++i)
        buckets[i].SetNodeFactory(&nodeFactory);
    waterList.SetNodeFactory(&nodeFactory);
}

TerrainPropRenderer::~TerrainPropRenderer()
{
    // The counter system was given the addresses of two members and would be left pointing at dead
    // objects.
    ASSERT(!areCountersRegistered);
    FlushRenderBuckets();
}

// A second call does nothing. The flag is set only once both counters are in, so a call made
// without a counter system can be repeated later.
void TerrainPropRenderer::RegisterCounters()
{
    if (areCountersRegistered || !ASSERT(g_counters != NULL))
        return;
    g_counters->AddCounter(&propMeshesCounter);
    g_counters->AddCounter(&propMeshBatchesCounter);
    areCountersRegistered = true;
}

void TerrainPropRenderer::UnregisterCounters()
{
    if (!areCountersRegistered || !ASSERT(g_counters != NULL))
        return;
    g_counters->RemoveCounter(&propMeshesCounter);
    g_counters->RemoveCounter(&propMeshBatchesCounter);
    areCountersRegistered = false;
}

void TerrainPropRenderer::BuildRenderBuckets(Camera& camera, const DynamicVector<int32_t>& visiblePatches, bool isDay)
{
    ProfilerScope scope("TerrainProps.BuildRenderBuckets");
    // Comes before the walk, so that the lists are filled from fresh caches; the mark keeps the
    // next frame from doing the work again.
    if (owner.AreCachesStale())
    {
        owner.CacheInstances();
        owner.MarkCachesFresh();
    }
    // The culling below tests against this camera, so its transforms are brought up to date first.
    camera.UpdateTransforms();
    // Wraps after 2^31 frames, long after any placement last met an old stamp.
    bucketStamp = bucketStamp == INT32_MAX ? 0 : bucketStamp + 1;
    for (int32_t patchIndex : visiblePatches)
        FillFromPatch(camera, patchIndex, isDay);
    // Brings the placements of one prop together, because a run ends at the first different index:
    // 3, 7, 3 would make three runs, 3, 3, 7 makes two.
    const auto byProp = [](const PropInstance* a, const PropInstance* b) { return a->propIndex < b->propIndex; };
    for (int32_t i = 0; i < kShaderIdCount; ++i)
        buckets[i].Sort(byProp);
    waterList.Sort(byProp);
}

void TerrainPropRenderer::FillFromPatch(Camera& camera, int32_t patchIndex, bool isDay)
{
    const TerrainSubPatches* subPatches = owner.GetSubPatches();
    if (subPatches == nullptr)
        return;
    for (const TerrainSubPatch* subPatch : subPatches->GetSubPatchesOfPatch(patchIndex))
    {
        // Drops a sub-patch with all its placements at once, before they are tested one by one.
        if (!IsSeenBy(camera, subPatch->boundingSphere, subPatch->boundingBox))
            continue;
        for (PropInstance* placement : subPatch->props)
        {
            if (!ASSERT_AS(placement->propIndex >= 0, "instance->propIndex >= 0"))
                continue;
            const TerrainProp* prop = owner.GetProp(placement->propIndex);
            const bool isShown = isDay ? placement->visibleDuringDay : placement->visibleDuringNight;
            // A placement reaching over several sub-patches is filed in each of them: it goes into
            // its bucket once a frame, at the first of them.
            if (placement->bucketStamp == bucketStamp || !isShown || prop == nullptr || prop->def == nullptr ||
                prop->renderMesh == nullptr || !IsSeenBy(camera, placement->boundingSphere, placement->worldBox))
                continue;
            // Stamped only when accepted; a rejected placement is simply tested again in the next
            // sub-patch that holds it.
            placement->bucketStamp = bucketStamp;
            // The water flag is looked at before the shader: such a placement never enters its
            // definition's bucket, and RenderWaterProps chooses the program for it.
            InstanceList* list = placement->renderWithWater ? &waterList : FindBucket(prop->def->shaderId);
            if (list != nullptr)
                list->PushBack(placement);
        }
    }
}

void TerrainPropRenderer::FlushRenderBuckets()
{
    ProfilerScope scope("TerrainProps.FlushRenderBuckets");
    for (int32_t i = 0; i < kShaderIdCount; ++i)
        buckets[i].Clear();
    waterList.Clear();
}

void TerrainPropRenderer::RenderMeshProps(ShaderTechnique technique, const MeshRenderParams& params, Camera& camera,
                                          bool withGrass)
{
    ProfilerScope scope("TerrainProps.RenderMeshProps");
    // Shadow blocking draws nothing through this call, and grass takes no part in the shadow
    // receiving pass.
    if (technique == ShaderTechnique::RenderShadowBlock ||
        (technique == ShaderTechnique::RenderShadowReceive && withGrass))
        return;
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        const ShaderId id = static_cast<ShaderId>(i);
        // With withGrass set only the Mesh_GrassSSS bucket passes; without it, every bucket but
        // that one and the water programs.
        if (IsWaterShader(id) || (id == ShaderId::Mesh_GrassSSS) != withGrass)
            continue;
        FlushRenderBucketForMeshProps(id, camera, technique, params);
    }
}

void TerrainPropRenderer::FlushRenderBucketForMeshProps(ShaderId shaderId, Camera& camera, ShaderTechnique technique,
                                                        const MeshRenderParams& params)
{
    ProfilerScope scope("FlushRenderBucketForMeshProps");
    InstanceList* found = FindBucket(shaderId);
    if (found == nullptr || found->IsEmpty() || g_shaderSystem == nullptr)
        return;
    InstanceList& bucket = *found;
    Shader* shader = g_shaderSystem->GetShader(shaderId);
    if (!ASSERT_AS(shader != nullptr, "shader != NULL"))
        return;
    const MeshShaderParams meshParams = MeshShaderParams::FromMeshSettings();
    meshParams.Apply(*shader);
    const ShaderTechnique drawTechnique = meshParams.GetDrawTechnique(technique);
    // Each call returns the position after the run it drew or skipped, at least one further on, so
    // the loop reaches the end.
    for (Position run = bucket.Begin(); run != bucket.End();)
        run = RenderMeshBatch(bucket, run, drawTechnique, *shader, params, camera);
    // The first placement that survives culling starts the shader, so a bucket culled as a whole
    // leaves nothing to stop.
    if (shader->IsStarted())
        shader->Stop();
}

TerrainPropRenderer::InstanceList* TerrainPropRenderer::FindBucket(ShaderId shaderId)
{
    const int32_t index = static_cast<int32_t>(shaderId);
    if (!ASSERT_AS(index >= 0 && index < kShaderIdCount, "IsIndexValid(i)"))
        return nullptr;
    return &buckets[index];
}

const TerrainPropRenderer::InstanceList& TerrainPropRenderer::GetBucket(ShaderId shaderId) const
{
    const int32_t index = static_cast<int32_t>(shaderId);
    // A reference has to be returned, so an index out of range is reported and gets the water
    // list.
    return ASSERT_AS(index >= 0 && index < kShaderIdCount, "IsIndexValid(i)") ? buckets[index] : waterList;
}

// Finds the end of a run without drawing: from the first of 4, 4, 9 it returns the position of 9.
// The index is read before the end check, so run must not be the end.
TerrainPropRenderer::Position TerrainPropRenderer::SkipRun(InstanceList& list, Position run)
{
    const int32_t propIndex = (*run)->propIndex;
    while (run != list.End() && (*run)->propIndex == propIndex)
        ++run;
    return run;
}

// Draws one run, walking its placements once for each sub-mesh: 3 sub-meshes and 10 placements
// make up to 30 draws. Each walk stops at the same position, so the last one's result serves as
// the end of the run.
TerrainPropRenderer::Position TerrainPropRenderer::RenderMeshBatch(InstanceList& list, Position run,
                                                                   ShaderTechnique technique, Shader& shader,
                                                                   const MeshRenderParams& params, Camera& camera)
{
    ProfilerScope scope("RenderMeshBatch");
    if (!ASSERT_AS(run != list.End(), "node != NULL"))
        return list.End();
    const PropDrawSource source = DrawSourceOf(owner, **run);
    const int32_t subMeshCount = source.resource != nullptr ? source.resource->GetSubMeshCount() : 0;
    ASSERT_AS(subMeshCount > 0, "subMeshCount > 0");
    const TerrainPropDef* def = source.prop != nullptr ? source.prop->def : nullptr;
    // Only the two shadow techniques ask for the definition's shadow role; any other draws
    // whatever has a definition.
    bool isDrawn = def != nullptr;
    if (isDrawn && technique == ShaderTechnique::RenderShadowBlock)
        isDrawn = def->isShadowBlocker;
    else if (isDrawn && technique == ShaderTechnique::RenderShadowReceive)
        isDrawn = def->isShadowReceiver;
    // A run that is not drawn must still be passed over, or the caller's loop would stay on it
    // forever.
    if (!isDrawn || subMeshCount <= 0)
        return SkipRun(list, run);
    // The factor belongs to the definition, so setting it once serves the whole run.
    shader.SetFloat(ShaderParam::WindFactor, def->windFactor);
    Position end = run;
    for (int32_t subMesh = 0; subMesh < subMeshCount; ++subMesh)
        end = RenderSubMeshBatch(list, run, technique, shader, params, camera, subMesh);
    return end;
}

bool TerrainPropRenderer::IsKeptByClip(const PropInstance& placement, const MeshRenderParams& params) const
{
    // Reaching the clip height exactly is enough: at height 2 a lowestY of 1.5 or 2 is kept and
    // 2.5 is dropped. The negated comparison also drops a height that is not a number.
    if (clipMode == kClipKeepReachingDown && !(placement.lowestY <= params.clipHeight))
        return false;
    if (clipMode == kClipKeepReachingUp && !(placement.highestY >= params.clipHeight))
        return false;
    // The parameters carry the reference placement untyped, so whoever sets it must point it at a
    // PropInstance. Without one the height test alone decides.
    const auto* reference = static_cast<const PropInstance*>(params.referencePlacement);
    if (reference == nullptr)
        return true;
    Vector3 axis;
    // The sphere test spares the box test for placements far apart. A separation of exactly zero
    // still keeps the placement.
    return placement.boundingSphere.Intersects(reference->boundingSphere) &&
           placement.worldBox.Separation(reference->worldBox, axis) <= 0.0f;
}

TerrainPropRenderer::Position TerrainPropRenderer::RenderSubMeshBatch(InstanceList& list, Position run,
                                                                      ShaderTechnique technique, Shader& shader,
                                                                      const MeshRenderParams& params, Camera& camera,
                                                                      int32_t subMesh)
{
    ProfilerScope scope("RenderSubMeshBatch");
    if (!ASSERT_AS(run != list.End(), "node != NULL"))
        return list.End();
    // Counted for each sub-mesh and before culling, so a batch whose placements are all dropped
    // below counts too.
    propMeshBatchesCounter.Add(1.0f);
    const int32_t propIndex = (*run)->propIndex;
    const PropDrawSource source = DrawSourceOf(owner, **run);
    if (source.resource == nullptr)
        return SkipRun(list, run);
    const Mesh& mesh = *source.prop->renderMesh;
    const MeshDef& meshDef = *source.resource->GetDef();
    bool isSubMeshBegun = false;
    // Set-up shared by all placements of the run; the flag remembers that FinishSubMesh is owed.
    const auto beginSubMesh = [&] {
        mesh.SetSharedShaderParams(technique, &shader);
        source.resource->PrepareSubMesh(subMesh, technique, &shader, MeshTextureOverrides());
        isSubMeshBegun = true;
    };
    // The shader already runs when an earlier run or sub-mesh, or the water pass, started it.
    // Otherwise the set-up waits for the first placement that is really drawn.
    if (shader.IsStarted())
        beginSubMesh();
    Position position = run;
    for (; position != list.End() && (*position)->propIndex == propIndex; ++position)
    {
        const PropInstance& placement = **position;
        if (params.hasWater && !IsKeptByClip(placement, params))
            continue;
        // Tested here again because the lists were filled with the camera given to
        // BuildRenderBuckets, which need not be this one.
        if (camera.frustrum.ClassifySphere(placement.boundingSphere.position, placement.boundingSphere.radius) ==
            Frustrum::kOutside)
            continue;
        if (!shader.IsStarted())
        {
            shader.Start(technique);
            beginSubMesh();
        }
        // A copy, so that the water height set below leaves the placement's own transform as it
        // was. Row 3 holds the translation, and its element 1 is the height.
        Matrix44 world = placement.worldTransform;
        // The water's surface lies at the clip height, whatever height the placement was put at.
        if (placement.renderWithWater)
            world.m[3][1] = params.clipHeight - kWaterSurfaceDrop;
        shader.SetMatrix(ShaderParam::WorldTransform, world);
        shader.SetMatrix(ShaderParam::WorldViewProjectionTransform, camera.GetWorldViewProjection(world));
        shader.SetVector3(ShaderParam::MeshNormalInWorldSpaceOverride, placement.terrainNormal);
        // The mesh's extents are scaled like the placement: an extent of -2 at scale 1.5 goes in
        // as -3.
        shader.SetVector3(ShaderParam::MinMeshExtents, meshDef.minBoundingExtent * placement.scale);
        shader.SetVector3(ShaderParam::MaxMeshExtents, meshDef.maxBoundingExtent * placement.scale);
        shader.SetFloat(ShaderParam::MaxAlpha, 1.0f);
        // Comes after the last parameter and before the draw, so that the draw uses this
        // placement's values.
        shader.CommitParamChanges();
        source.resource->RenderSubMesh(subMesh);
        propMeshesCounter.Add(1.0f);
    }
    // Pairs with PrepareSubMesh; when the set-up never ran there is nothing to finish.
    if (isSubMeshBegun)
        source.resource->FinishSubMesh();
    return position;
}

void TerrainPropRenderer::RenderWaterProps(Camera& camera, const MeshRenderParams& params)
{
    if (waterList.IsEmpty())
        return;
    // The water quality setting chooses the program, not the shader of the prop's definition.
    // Without post-processing the id is Invalid, no shader is fetched and the check below ends the
    // call.
    const ShaderId shaderId = g_postProcess != nullptr
                                  ? ShaderIdFor(static_cast<WaterQuality>(g_postProcess->waterQuality.GetValue()))
                                  : ShaderId::Invalid;
    Shader* shader =
        g_shaderSystem != nullptr && shaderId != ShaderId::Invalid ? g_shaderSystem->GetShader(shaderId) : nullptr;
    // Drawing with no program bound would draw garbage: the water pass starts the shader.
    if (!ASSERT_AS(shader != nullptr && shader->IsStarted(), "shader->IsStarted()"))
        return;
    // The shader is left running afterwards, since it was started outside this method.
    for (Position run = waterList.Begin(); run != waterList.End();)
        run = RenderMeshBatch(waterList, run, ShaderTechnique::Render, *shader, params, camera);
}

// Searches the water list, so it needs the lists built and not yet flushed; null when no water
// placement is in view.
const PropInstance* TerrainPropRenderer::FindNearestWaterProp(const Camera& camera) const
{
    const TerrainSurface* surface = owner.GetTerrainSurface();
    const PropInstance* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const PropInstance* placement : waterList)
    {
        if (!IsSeenBy(camera, placement->boundingSphere, placement->worldBox))
            continue;
        const float x = placement->position.x;
        // The position is a pair on the ground plane: its y is the world's z.
        const float z = placement->position.y;
        // Distance is measured to the ground below the placement, not to the height it was put at;
        // without a surface the ground counts as height 0.
        const Vector3 ground(x, surface != nullptr ? surface->GetHeight(x, z) : 0.0f, z);
        const float distance = Vector3::Distance(camera.GetPosition(), ground);
        // On a tie the earlier placement stays: of distances 5, 3 and 3 the second is returned.
        if (distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = placement;
        }
    }
    return nearest;
}

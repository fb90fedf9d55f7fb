// Draws a map's props frame by frame: one render bucket per shader, filled with the placements the
// camera sees through the visible terrain patches and their sub-patches, and a list of the water
// placements, each sorted by prop so that the placements of one prop are one batch per sub-mesh: the
// sub-mesh's buffers and material are bound once and only the placements' transforms change in
// between. Buckets are filled and emptied within one frame, their nodes from the props' node
// factory. Clip modes keep, while a pass clips at the water's height, only the placements that
// reach down to it (1) or up to it (2); 0 clips nothing.
#pragma once

#include "Core/Debug/WindowedAverageCounter.h"
#include "Core/Render/MeshRenderParams.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/List.h"

#include <cstdint>

class Camera;
class ListNodeFactory;
class PropInstance;
class Shader;
class TerrainProps;

class TerrainPropRenderer
{
public:
    using InstanceList = List<PropInstance*>;
    using Position = InstanceList::Iterator;

    static constexpr const char* kCounterGroup = "Rendering";
    static constexpr int32_t kClipNone = 0;
    static constexpr int32_t kClipKeepReachingDown = 1;
    static constexpr int32_t kClipKeepReachingUp = 2;
    // A water placement is drawn this far under the water's clip height.
    static constexpr float kWaterSurfaceDrop = 0.01f;

    // The buckets take their nodes from nodeFactory; both must outlive the renderer.
    TerrainPropRenderer(TerrainProps& props, ListNodeFactory& nodeFactory);
    // The counters left the registry by now.
    ~TerrainPropRenderer();
    TerrainPropRenderer(const TerrainPropRenderer&) = delete;
    TerrainPropRenderer& operator=(const TerrainPropRenderer&) = delete;

    void RegisterCounters();
    void UnregisterCounters();

    // Caches the placements first when they are stale; then every placement of the sub-patches of
    // the visible patches (indices of the terrain renderer) that shows at this time of day, has a
    // mesh and that the camera sees, into the water list or its shader's bucket, each sorted by prop
    // with the placements of one prop in the order they were met. No allocation once the node
    // factory holds the frame.
    void BuildRenderBuckets(Camera& camera, const DynamicVector<int32_t>& visiblePatches, bool isDay);
    // Every bucket and the water list emptied.
    void FlushRenderBuckets();
    // Nothing for RenderShadowBlock, nor for RenderShadowReceive with grass. Otherwise every bucket
    // in shader order but the water shaders': with grass only Mesh_GrassSSS's, without it all but it.
    void RenderMeshProps(ShaderTechnique technique, const MeshRenderParams& params, Camera& camera, bool withGrass);
    // One bucket with its shader, after the "Render-Meshes" debug switches; the colour techniques
    // become RenderDebug while a debug view is on, else RenderDebugWireframe with the wire frame on.
    // The shader is stopped after it when it was started.
    void FlushRenderBucketForMeshProps(ShaderId shaderId, Camera& camera, ShaderTechnique technique,
                                       const MeshRenderParams& params);
    // The water list with the water shader of the water quality, which the caller started and which
    // stays started. Without that shader started it is reported and nothing is drawn.
    void RenderWaterProps(Camera& camera, const MeshRenderParams& params);
    // The visible water placement whose ground point is nearest the camera (the first of equals), or
    // null. The camera's frustum is the one the buckets were built with.
    const PropInstance* FindNearestWaterProp(const Camera& camera) const;

    // The run of placements of one prop from run: drawn sub-mesh by sub-mesh when the technique
    // draws the prop, else passed over. Answers the position after the run.
    Position RenderMeshBatch(InstanceList& list, Position run, ShaderTechnique technique, Shader& shader,
                             const MeshRenderParams& params, Camera& camera);
    // Sub-mesh subMesh of every placement of the run that the clip and the camera keep; the shader is
    // started with the technique before the first draw when it is not yet. Answers the position after
    // the run.
    Position RenderSubMeshBatch(InstanceList& list, Position run, ShaderTechnique technique, Shader& shader,
                                const MeshRenderParams& params, Camera& camera, int32_t subMesh);

    void SetClipMode(int32_t mode) { clipMode = mode; }
    int32_t GetClipMode() const { return clipMode; }
    // The bucket of a shader; the empty water list stands in for an id without a bucket (reported).
    const InstanceList& GetBucket(ShaderId shaderId) const;
    const InstanceList& GetWaterList() const { return waterList; }
    const WindowedAverageCounter& GetPropMeshesCounter() const { return propMeshesCounter; }
    const WindowedAverageCounter& GetPropMeshBatchesCounter() const { return propMeshBatchesCounter; }

private:
    // Every placement of the sub-patches of one visible patch that passes, into its list.
    void FillFromPatch(Camera& camera, int32_t patchIndex, bool isDay);
    // Whether the clip of params and the clip mode keep the placement.
    bool IsKeptByClip(const PropInstance& placement, const MeshRenderParams& params) const;
    // The bucket of a shader, null (reported) for an id without one.
    InstanceList* FindBucket(ShaderId shaderId);
    // The end of the run of placements of the prop of the one at run.
    static Position SkipRun(InstanceList& list, Position run);

    TerrainProps& owner;
    // One per ShaderId (a plain array: a list is made with its factory, not from a list of values).
    InstanceList buckets[kShaderIdCount];
    InstanceList waterList;
    int32_t clipMode = kClipNone;
    // Raised by every bucket build; a placement carrying the current one is in its bucket already.
    int32_t bucketStamp = 0;
    WindowedAverageCounter propMeshesCounter;
    WindowedAverageCounter propMeshBatchesCounter;
    bool areCountersRegistered = false;
};

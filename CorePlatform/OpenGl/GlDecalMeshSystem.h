// The decal mesh system on OpenGL (stands in for D3D9DecalMeshSystem): five fixed pools sized by
// the "Decal" settings (meshes, the mesh list, ground triangles, clipped triangles, clipped
// corners; none grows onto the heap), two shared rings of 6000 decal vertices and 6000 16-bit
// indices filled at draw time and made and freed with the device, the shader state of a decal
// pass, and six counters of the group "Rendering". Meshes are appended to the rings and drawn
// together until the next does not fit or the render parameters change. Main thread.
#pragma once

#include "Core/Debug/IntCounter.h"
#include "Core/Debug/WindowedAverageCounter.h"
#include "Core/Render/Decal/DecalMeshRenderParams.h"
#include "Core/Render/Decal/DecalMeshSystem.h"
#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/Setting.h"
#include "CorePlatform/OpenGl/GlDecalMeshVertex.h"
#include "CorePlatform/OpenGl/GlDynamicBatchBuffers.h"

class Gl;
class GlDecalMesh;

class GlDecalMeshSystem final : public DecalMeshSystem
{
public:
    static constexpr int32_t kMaxVertexCount = 6000;
    static constexpr int32_t kMaxIndexCount = 6000;

    explicit GlDecalMeshSystem(Gl& gl);
    // Between passes, torn down and unregistered by now (reported otherwise).
    ~GlDecalMeshSystem() override;

    // The group "Decal": "maxMeshCount" and "maxTriangleCount".
    void LoadSettings() override;
    void SaveSettings() override;
    void RegisterCounters() override;
    void UnregisterCounters() override;
    // The pools at the settings' sizes, and the rings with the device.
    void Setup() override;
    // Every mesh destroyed by now; the rings go back to the device.
    void Teardown() override;
    void Update() override {}
    DecalMesh* CreateDecalMesh(const char* context) override;
    void DestroyDecalMesh(DecalMesh* mesh) override;
    void StartRendering(Shader* shader, ShaderTechnique technique, bool showMipMaps) override;
    void StopRendering() override;
    void SetTexture(const DecalMeshRenderParams& params) override;
    // A mesh larger than the rings is reported and skipped.
    void RenderDecalMesh(DecalMesh* mesh) override;
    void RenderAllTriangles(Camera& camera, const Color& color) override;
    int32_t GetDecalMeshCount() const override { return int32_t(meshPool.ObjectCount()); }

    ListNodeFactory& GetUnclippedTriangleFactory() { return unclippedTriangleListNodeFactory; }
    ListNodeFactory& GetClippedTriangleFactory() { return clippedTriangleListNodeFactory; }
    ListNodeFactory& GetClippedVertexFactory() { return clippedVertexListNodeFactory; }
    void SetUnclippedTrianglesPerMesh(int32_t count) { unclippedPerMeshCounter.SetValue(count); }
    void SetClippedTrianglesPerMesh(int32_t count) { clippedPerMeshCounter.SetValue(count); }

    Shader* GetActiveShader() const { return activeShader; }
    const DecalMeshRenderParams& GetActiveRenderParams() const { return activeRenderParams; }
    bool AreBuffersCreated() const { return buffers.IsCreated(); }
    // The draws of pending data since the system was made.
    int32_t GetFlushCount() const { return flushCount; }
    int32_t GetPendingVertexCount() const { return buffers.PendingVertexCount(); }

    Setting<int32_t> maxMeshCount;
    Setting<int32_t> maxTriangleCount;

    WindowedAverageCounter trianglesCounter;
    IntCounter meshesCounter;
    IntCounter unclippedTrianglesCounter;
    IntCounter clippedTrianglesCounter;
    IntCounter unclippedPerMeshCounter;
    IntCounter clippedPerMeshCounter;

private:
    // Draws what the rings hold with the active shader.
    void Flush();

    Gl& gl;
    Pool meshPool;
    List<GlDecalMesh*> meshList;
    ListNodeFactory meshListNodeFactory;
    ListNodeFactory unclippedTriangleListNodeFactory;
    ListNodeFactory clippedTriangleListNodeFactory;
    ListNodeFactory clippedVertexListNodeFactory;
    GlDynamicBatchBuffers<GlDecalMeshVertex, kMaxVertexCount, kMaxIndexCount> buffers;
    Shader* activeShader = nullptr;
    DecalMeshRenderParams activeRenderParams;
    int32_t flushCount = 0;
    bool areSettingsRegistered = false;
    bool areCountersRegistered = false;
};

/*
 * Owns the decal meshes and the pools they are built from, and draws them in batches that share
 * one shader state. Setup comes before the first CreateDecalMesh, and meshes are to be destroyed
 * before Teardown. A pass runs from StartRendering through SetTexture and RenderDecalMesh calls to
 * StopRendering. RenderDecalMesh copies a mesh into the shared buffers, and Flush draws what is
 * pending when SetTexture brings different parameters or the pass ends. Settings and counters are
 * members registered by address, so the destructor withdraws them before they disappear.
 */
#include "CorePlatform/OpenGl/GlDecalMeshSystem.h"

#include "Core/Debug/Counters.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "CorePlatform/OpenGl/GlDecalMesh.h"

#include <algorithm>
#include <new>

namespace
{
constexpr const char* kDecalSettingsGroup = "Decal";
constexpr const char* kDecalCounterGroup = "Rendering";

// Raises a setting below 1 to 1, so a pool never gets a size of zero or a negative number turned
// into a huge unsigned one. A setting of 50000 with factor 3 gives 150000 nodes; a setting of 0
// gives 3.
uint32_t DecalPoolSize(int32_t setting, int32_t factor)
{
    return uint32_t(std::max(setting, 1)) * uint32_t(factor);
}
}

GlDecalMeshSystem::GlDecalMeshSystem(Gl& gl_)
    : maxMeshCount("maxMeshCount", kDecalSettingsGroup, 4000)
    , maxTriangleCount("maxTriangleCount", kDecalSettingsGroup, 50000)
    , trianglesCounter(kDecalCounterGroup, "Decal Triangles", Counter::kDisplayInteger, 10000.0f)
    , meshesCounter(kDecalCounterGroup, "Decal Meshes", Counter::kDisplayInteger, 1000.0f)
    , unclippedTrianglesCounter(kDecalCounterGroup, "Decal Unclipped Tris", Counter::kDisplayInteger, 10000.0f)
    , clippedTrianglesCounter(kDecalCounterGroup, "Decal Clipped Tris", Counter::kDisplayInteger, 10000.0f)
    , unclippedPerMeshCounter(kDecalCounterGroup, "Decal Unclipped / Mesh", Counter::kDisplayInteger, 2000.0f)
    , clippedPerMeshCounter(kDecalCounterGroup, "Decal Clipped / Mesh", Counter::kDisplayInteger, 2000.0f)
    , gl(gl_)
    , meshPool("TerrainDecals.meshPool", false)
    , meshListNodeFactory("TerrainDecals.meshList")
    , unclippedTriangleListNodeFactory("TerrainDecals.unclippedTriangleListNodeFactory")
    , clippedTriangleListNodeFactory("TerrainDecals.clippedTriangleListNodeFactory")
    , clippedVertexListNodeFactory("TerrainDecals.clippedVertexListNodeFactory")
    , buffers(gl_, kGlDecalMeshVertexLayout, kGlDecalMeshVertexLayoutCount)
{
}

// The asserts expect that StopRendering ended the last pass. The three calls after them return
// early when their work was already done, so an explicit shutdown beforehand does no harm.
GlDecalMeshSystem::~GlDecalMeshSystem()
{
    ASSERT(activeShader == NULL);
    ASSERT(activeRenderParams == DecalMeshRenderParams());
    Teardown();
    UnregisterCounters();
    SaveSettings();
}

void GlDecalMeshSystem::LoadSettings()
{
    if (areSettingsRegistered || !ASSERT(g_settingSystem != NULL))
        return;
    // The settings have to be registered before the setting system first loads its values.
    ASSERT(!g_settingSystem->HaveSettingsBeenLoadedOnce());
    g_settingSystem->AddSetting(&maxMeshCount);
    g_settingSystem->AddSetting(&maxTriangleCount);
    areSettingsRegistered = true;
}

// The setting system writes the changed groups before the program lets its settings go; what is
// left here is to leave it.
void GlDecalMeshSystem::SaveSettings()
{
    if (!areSettingsRegistered || !ASSERT(g_settingSystem != NULL))
        return;
    areSettingsRegistered = false;
    g_settingSystem->RemoveSetting(&maxMeshCount);
    g_settingSystem->RemoveSetting(&maxTriangleCount);
}

void GlDecalMeshSystem::RegisterCounters()
{
    if (areCountersRegistered || !ASSERT(g_counters != NULL))
        return;
    // The counters are of two types; the casts to their common base give the list a single element
    // type.
    for (Counter* counter :
         {static_cast<Counter*>(&trianglesCounter), static_cast<Counter*>(&meshesCounter),
          static_cast<Counter*>(&unclippedTrianglesCounter), static_cast<Counter*>(&clippedTrianglesCounter),
          static_cast<Counter*>(&unclippedPerMeshCounter), static_cast<Counter*>(&clippedPerMeshCounter)})
        g_counters->AddCounter(counter);
    areCountersRegistered = true;
}

void GlDecalMeshSystem::UnregisterCounters()
{
    if (!areCountersRegistered || !ASSERT(g_counters != NULL))
        return;
    for (Counter* counter :
         {static_cast<Counter*>(&trianglesCounter), static_cast<Counter*>(&meshesCounter),
          static_cast<Counter*>(&unclippedTrianglesCounter), static_cast<Counter*>(&clippedTrianglesCounter),
          static_cast<Counter*>(&unclippedPerMeshCounter), static_cast<Counter*>(&clippedPerMeshCounter)})
        g_counters->RemoveCounter(counter);
    areCountersRegistered = false;
}

// Reads the settings once: a later change of either value takes effect only after Teardown and
// another Setup. meshPool stands for the whole group, so a second call changes nothing.
void GlDecalMeshSystem::Setup()
{
    if (meshPool.IsSetup())
        return;
    const int32_t triangles = maxTriangleCount.GetValue();
    const int32_t meshes = maxMeshCount.GetValue();
    unclippedTriangleListNodeFactory.Setup(List<DecalMeshTriangle>::kNodeSize, DecalPoolSize(triangles, 1));
    clippedTriangleListNodeFactory.Setup(List<GlDecalMesh::ClippedTriangle>::kNodeSize, DecalPoolSize(triangles, 1));
    // Three corners per triangle are enough for any fan: an uncut triangle needs 3, while a
    // polygon of seven corners shares them among five triangles.
    clippedVertexListNodeFactory.Setup(List<DecalMeshClippedVertex>::kNodeSize, DecalPoolSize(triangles, 3));
    meshPool.Setup(uint32_t(sizeof(GlDecalMesh)), DecalPoolSize(meshes, 1));
    meshListNodeFactory.Setup(List<GlDecalMesh*>::kNodeSize, DecalPoolSize(meshes, 1));
    // The list needs its factory before CreateDecalMesh asks it for a free node.
    meshList.SetNodeFactory(&meshListNodeFactory);
    buffers.Setup();
}

void GlDecalMeshSystem::Teardown()
{
    if (!meshPool.IsSetup())
        return;
    ASSERT(meshList.Count() == 0);
    // Leftover meshes go first, because their destructors return nodes to the three triangle and
    // corner factories torn down below. The pointer is copied out of the list node before
    // DestroyDecalMesh removes that node.
    while (!meshList.IsEmpty())
        DestroyDecalMesh(*meshList.Begin());
    // The rings leave the device's passes, which releases them while a device exists.
    buffers.Teardown();
    // Detaches the empty list from its factory before the factory's memory goes.
    meshList.SetNodeFactory(nullptr);
    meshListNodeFactory.Teardown();
    meshPool.Teardown();
    clippedVertexListNodeFactory.Teardown();
    clippedTriangleListNodeFactory.Teardown();
    unclippedTriangleListNodeFactory.Teardown();
}

// Returns null when no mesh can be made, so callers have to check. The system keeps ownership: the
// mesh goes back through DestroyDecalMesh, not through delete.
DecalMesh* GlDecalMeshSystem::CreateDecalMesh(const char* context)
{
    // Both the mesh slot and the list node are checked before anything is built, so the PushBack
    // below finds its node. A system that is not set up ends here too.
    if (!meshPool.IsSetup() || meshPool.ObjectCount() >= meshPool.MaxObjectCount() || !meshList.HasFreeNode())
    {
        REPORT_ERROR("*** Warning *** D3D9DecalMeshSystem meshes is full.");
        return nullptr;
    }
    void* memory = meshPool.Allocate(uint32_t(sizeof(GlDecalMesh)));
    if (memory == nullptr)
        return nullptr;
    auto* mesh = new (memory) GlDecalMesh(*this, context);
    meshList.PushBack(mesh);
    meshesCounter.SetValue(meshesCounter.GetIntValue() + 1);
    return mesh;
}

void GlDecalMeshSystem::DestroyDecalMesh(DecalMesh* mesh)
{
    if (mesh == nullptr)
        return;
    auto* glMesh = static_cast<GlDecalMesh*>(mesh);
    // Leaving the list doubles as the ownership test: a mesh that is not in it, such as one
    // destroyed before, is reported and left alone, so its slot is not released twice.
    if (!ASSERT(meshList.TryRemove(glMesh)))
        return;
    // The mesh was built in pool memory, so its destructor is called by hand, and before Release,
    // while the lists in that memory can still return their nodes.
    glMesh->~GlDecalMesh();
    meshPool.Release(glMesh);
    meshesCounter.SetValue(meshesCounter.GetIntValue() - 1);
}

// A null shader is accepted, but RenderDecalMesh then adds nothing in this pass.
void GlDecalMeshSystem::StartRendering(Shader* shader, ShaderTechnique technique, bool showMipMaps)
{
    ASSERT(activeShader == NULL);
    activeShader = shader;
    if (shader == nullptr)
        return;
    shader->Start(showMipMaps ? ShaderTechnique::RenderDebug : technique);
    if (showMipMaps)
        REPORT_ERROR("compileInMeshDebugTextures needed to show MipMaps");
}

void GlDecalMeshSystem::StopRendering()
{
    // Shows how many pool nodes are in use across the meshes at the end of the pass, not how many
    // triangles were drawn.
    unclippedTrianglesCounter.SetValue(int32_t(unclippedTriangleListNodeFactory.ObjectCount()));
    clippedTrianglesCounter.SetValue(int32_t(clippedTriangleListNodeFactory.ObjectCount()));
    // Pending meshes need the shader that is still running, so they are drawn before it stops.
    Flush();
    if (activeShader != nullptr)
    {
        activeShader->Stop();
        activeShader = nullptr;
    }
    // Forgets the parameters, so that the next pass sends its own to its shader instead of taking
    // them for already set.
    activeRenderParams = DecalMeshRenderParams();
}

void GlDecalMeshSystem::SetTexture(const DecalMeshRenderParams& params)
{
    ProfilerScope scope("D3D9DecalMeshSystem::SetTexture");
    // Equal parameters keep the batch open: three meshes in a row with the same textures and
    // rotation can share one draw, while a change after the second splits them into two.
    if (params == activeRenderParams)
        return;
    // What is pending was added under the old parameters and has to be drawn before the shader
    // receives new ones.
    Flush();
    if (!ASSERT(activeShader != NULL))
        return;
    Matrix44 rotation;
    rotation.FromMatrix33(params.rotation);
    activeShader->SetMatrix(ShaderParam::WorldRotation, rotation);
    activeShader->SetTexture(ShaderParam::DiffuseTexture, params.diffuseTexture);
    activeShader->SetTexture(ShaderParam::NormalTexture, params.normalTexture);
    activeShader->SetTexture(ShaderParam::DataTexture, params.dataTexture);
    if (params.showMipMaps && params.diffuseTexture != nullptr)
    {
        int32_t width = 0;
        int32_t height = 0;
        params.diffuseTexture->GetResourceSize(false, width, height);
        activeShader->SetVector2(ShaderParam::TextureSize, Vector2(float(width), float(height)));
    }
    activeShader->CommitParamChanges();
    // Stored last, after the shader has taken the values; a call that stops for want of a shader
    // leaves the old parameters in place.
    activeRenderParams = params;
}

// Queues the mesh with the parameters SetTexture set last. Its vertices are copied during the
// call, and the drawing follows later. A null or empty mesh is passed over silently, even outside
// a pass.
void GlDecalMeshSystem::RenderDecalMesh(DecalMesh* mesh)
{
    ProfilerScope scope("D3D9DecalMeshSystem::RenderDecalMesh");
    if (mesh == nullptr)
        return;
    const auto& glMesh = *static_cast<const GlDecalMesh*>(mesh);
    // The limits match 2000 uncut triangles: 6000 corners and 6000 indices. If each were cut to
    // four corners, there would be 8000 corners and 4000 triangles with 12000 indices.
    const int32_t vertexCount = glMesh.GetVertexCount();
    const int32_t indexCount = glMesh.GetIndexCount();
    if (vertexCount == 0 || indexCount == 0)
        return;
    // Clipping cuts 2000 triangles into more corners and triangles than the rings hold: such a
    // mesh is not drawn rather than written past them.
    if (vertexCount > kMaxVertexCount || indexCount > kMaxIndexCount)
    {
        REPORT_ERROR("D3D9DecalMeshSystem skips a decal mesh of %d vertices and %d indices. { Context:%s }",
                     vertexCount, indexCount, mesh->context != nullptr ? mesh->context : "???");
        return;
    }
    if (!ASSERT(activeShader != NULL))
        return;
    // Runs for each mesh drawn, so a full pool is reported again and again until nodes are freed;
    // the mesh itself is still drawn with the triangles it has.
    for (const Pool* pool : {static_cast<const Pool*>(&unclippedTriangleListNodeFactory),
                             static_cast<const Pool*>(&clippedTriangleListNodeFactory)})
        if (pool->ObjectCount() >= pool->MaxObjectCount())
            REPORT_ERROR("%s", pool == &unclippedTriangleListNodeFactory
                                   ? "D3D9DecalMeshSystem unclippedTriangleListNodeFactory is full."
                                   : "D3D9DecalMeshSystem clippedTriangleListNodeFactory is full.");
    const bool isAppended = buffers.Append(vertexCount, indexCount, "D3D9Decal-RenderBuffersIfNeeded",
                                           [&glMesh](GlDecalMeshVertex* vertices, uint16_t* indices, int32_t base) {
                                               glMesh.FillBuffers(vertices, indices, base);
                                           });
    // Counts a mesh only when its data went into the buffers.
    if (isAppended)
        trianglesCounter.Add(float(glMesh.GetClippedTriangles().Count()));
}

void GlDecalMeshSystem::Flush()
{
    // With nothing pending no draw is made and flushCount stays as it is.
    if (buffers.PendingVertexCount() == 0)
        return;
    ++flushCount;
    buffers.DrawPending();
}

// Draws wireframes through the line renderer, each mesh starting and stopping it by itself, so
// neither an active shader nor the shared buffers are involved.
void GlDecalMeshSystem::RenderAllTriangles(Camera& camera, const Color& color)
{
    for (GlDecalMesh* mesh : meshList)
        mesh->RenderTriangles(camera, color);
}
